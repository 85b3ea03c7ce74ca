/*
 * Packs a generator version, a difficulty and a 32-bit seed into ten five-bit values, each written
 * as one character of the alphabet, and unpacks them again. Place 0 holds the version, place 1 the
 * difficulty letter, places 2 to 8 the seed with its highest bits first, and place 9 the check.
 * Read tests characters, then length, then the check, and only then what the values mean, so a
 * typing slip is reported as such.
 */
#include "game/levelmaker/LevelCode.h"

#include <array>
#include <cctype>

namespace game {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// A prime below the alphabet's size: every single wrong character and most swaps of two
// neighbours change the sum.
constexpr int kCheckModulus = 31;
// Seven characters carry 35 bits, the fewest that hold a 32-bit seed; the three bits left over
// must be zero.
constexpr int kSeedCharacters = 7;

// A character's value is its position in the alphabet, after folding case and look-alikes; -1
// marks one outside it, such as U.
int ValueOf(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const auto at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

char DifficultyLetter(LevelDifficulty difficulty) {
  switch (difficulty) {
    case LevelDifficulty::Easy:
      return 'E';
    case LevelDifficulty::Hard:
      return 'H';
    case LevelDifficulty::Normal:
      break;
  }
  return 'N';
}

// Weights each value by its place, 1 to 9, so that order matters as well as content. For
// 1N0M4-7P8K the sum is 574, and 574 mod 31 is 16, which is the letter G.
int Check(const std::array<int, LevelCode::kLength>& values) {
  int sum = 0;
  for (int i = 0; i + 1 < LevelCode::kLength; ++i)
    sum += (i + 1) * values[static_cast<std::size_t>(i)];
  return sum % kCheckModulus;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string LevelCode::Write(const LevelCodeValue& value) {
  std::array<int, kLength> values{};
  values[0] = value.version & 31;
  values[1] = ValueOf(DifficultyLetter(value.difficulty));
  std::uint32_t seed = value.seed;
  // Fills from the right, because each step takes the lowest five bits left in the seed.
  for (int i = kSeedCharacters; i >= 1; --i) {
    values[static_cast<std::size_t>(1 + i)] = static_cast<int>(seed & 31u);
    seed >>= 5;
  }
  values[kLength - 1] = Check(values);
  std::string code;
  for (int i = 0; i < kLength; ++i) {
    if (i == kLength / 2) code += '-';
    code += kAlphabet[static_cast<std::size_t>(values[static_cast<std::size_t>(i)])];
  }
  return code;
}

LevelCodeReading LevelCode::Read(std::string_view text, int newestVersion) {
  LevelCodeReading reading;
  std::array<int, kLength> values{};
  int count = 0;
  for (char c : text) {
    if (c == '-' || c == ' ' || c == '\t') continue;
    const int v = ValueOf(c);
    if (v < 0) {
      reading.kind = LevelCodeProblem::BadCharacter;
      reading.problem = "the level code " + Quoted(text) + " holds " + Quoted(std::string(1, c)) +
                        ", which is not a character of level codes (digits and letters but I, "
                        "L, O, U)";
      return reading;
    }
    // Characters past the tenth are counted but not stored: the array is not overrun and the
    // message can still give the full count.
    if (count < kLength) values[static_cast<std::size_t>(count)] = v;
    ++count;
  }
  reading.characters = count;
  if (count != kLength) {
    reading.kind = count == 0 ? LevelCodeProblem::Empty : LevelCodeProblem::WrongLength;
    reading.problem = "the level code " + Quoted(text) + " has " + std::to_string(count) +
                      " characters; a level code has " + std::to_string(kLength) +
                      " (like 1N0M4-7P8KG)";
    return reading;
  }
  if (Check(values) != values[kLength - 1]) {
    reading.kind = LevelCodeProblem::FailedCheck;
    reading.problem = "the level code " + Quoted(text) +
                      " does not check out: a character is typed wrong or two are swapped";
    return reading;
  }
  LevelCodeValue value;
  value.version = values[0];
  reading.version = value.version;
  if (value.version < 1) {
    reading.kind = LevelCodeProblem::NoLevel;
    reading.problem = "the level code " + Quoted(text) + " names no level generator";
    return reading;
  }
  // Tested before the difficulty, so a newer code is reported as newer even if its difficulty
  // letter is unknown here.
  if (value.version > newestVersion) {
    reading.kind = LevelCodeProblem::NewerGenerator;
    reading.problem = "the level code " + Quoted(text) + " comes from a newer game (level maker " +
                      std::to_string(value.version) + "; this game has " +
                      std::to_string(newestVersion) + "); update the game to play it";
    return reading;
  }
  const char letter = kAlphabet[static_cast<std::size_t>(values[1])];
  if (letter == 'E') {
    value.difficulty = LevelDifficulty::Easy;
  } else if (letter == 'N') {
    value.difficulty = LevelDifficulty::Normal;
  } else if (letter == 'H') {
    value.difficulty = LevelDifficulty::Hard;
  } else {
    reading.kind = LevelCodeProblem::NoLevel;
    reading.problem = "the level code " + Quoted(text) + " names no difficulty (its second " +
                      "character is E, N or H)";
    return reading;
  }
  std::uint64_t seed = 0;
  for (int i = 1; i <= kSeedCharacters; ++i)
    seed = (seed << 5) | static_cast<std::uint64_t>(values[static_cast<std::size_t>(1 + i)]);
  // Six characters give 30 bits, so the first seed character may add only two more: a value above
  // 3 there lands here.
  if (seed > UINT32_MAX) {
    reading.kind = LevelCodeProblem::NoLevel;
    reading.problem = "the level code " + Quoted(text) + " names a seed no level has";
    return reading;
  }
  value.seed = static_cast<std::uint32_t>(seed);
  // The value is set only once every test has passed, so its presence alone means the code was
  // accepted.
  reading.value = value;
  return reading;
}

}  // namespace game
