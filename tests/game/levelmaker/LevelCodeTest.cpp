// Level codes: every value comes back from its code, reading forgives what a
// player types loosely, and every kind of wrong code is refused with its reason
// (a wrong character in any place, two neighbours swapped, a later generator).

#include <gtest/gtest.h>

#include <string>

#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMakerRandom.h"

namespace {

using game::LevelCode;
using game::LevelCodeValue;
using game::LevelDifficulty;

// The five values cover the lowest and highest generator number (1 and 31), each difficulty, and
// seeds from 0 to the largest 32-bit number.
TEST(LevelCodeTest, EveryValueComesBackFromItsCode) {
  const LevelCodeValue values[] = {{1, LevelDifficulty::Easy, 0},
                                   {1, LevelDifficulty::Normal, 1},
                                   {1, LevelDifficulty::Hard, 4294967295u},
                                   {7, LevelDifficulty::Normal, 20270102u},
                                   {31, LevelDifficulty::Hard, 123456789u}};
  for (const LevelCodeValue& value : values) {
    const std::string code = LevelCode::Write(value);
    SCOPED_TRACE(code);
    // Ten characters carry the value and its check; the eleventh is the dash at index 5, between
    // two groups of five.
    EXPECT_EQ(code.size(), 11u);
    EXPECT_EQ(code[5], '-');
    // The second argument is the newest generator the reader accepts, so it must be 31 here or the
    // last value would be refused as coming from a newer game.
    const auto reading = LevelCode::Read(code, 31);
    ASSERT_TRUE(reading.value) << reading.problem;
    EXPECT_EQ(*reading.value, value);
  }
}

TEST(LevelCodeTest, ReadingForgivesCaseSpacesDashesAndLookAlikes) {
  const LevelCodeValue value{1, LevelDifficulty::Normal, 1001};
  const std::string code = LevelCode::Write(value);
  std::string loose;
  // Builds the loosest accepted spelling: "1N04K" would become "l n o 4 k ", and the dash is
  // dropped.
  for (char c : code) {
    if (c == '-') continue;
    char typed = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '0') typed = 'o';
    if (c == '1') typed = 'l';
    loose += typed;
    loose += ' ';
  }
  const auto reading = LevelCode::Read(loose, 1);
  ASSERT_TRUE(reading.value) << reading.problem;
  EXPECT_EQ(*reading.value, value);
}

TEST(LevelCodeTest, OneWrongCharacterAnywhereIsRefused) {
  const std::string code = LevelCode::Write({1, LevelDifficulty::Hard, 987654321u});
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (std::size_t at = 0; at < code.size(); ++at) {
    // Dashes are ignored on reading, so only the ten places that carry a value are changed, each
    // to the 31 other characters.
    if (code[at] == '-') continue;
    for (char c : alphabet) {
      if (c == code[at]) continue;
      std::string typo = code;
      typo[at] = c;
      const auto reading = LevelCode::Read(typo, 1);
      // Z and 0 differ by the check's modulus; every other change is caught.
      if (reading.value) {
        // Z stands at index 31 of the alphabet and 0 at index 0, so this pair is 31 apart in
        // either direction.
        EXPECT_TRUE((c == 'Z' && code[at] == '0') || (c == '0' && code[at] == 'Z')) << typo;
      } else {
        EXPECT_FALSE(reading.problem.empty());
      }
    }
  }
}

TEST(LevelCodeTest, SwappedNeighboursAreRefused) {
  const std::string code = LevelCode::Write({1, LevelDifficulty::Normal, 55555u});
  // Without the dash, the last character of the first group and the first of the second are
  // neighbours too, so that swap is also tried.
  std::string plain;
  for (char c : code)
    if (c != '-') plain += c;
  for (std::size_t at = 0; at + 1 < plain.size(); ++at) {
    // Swapping two equal characters gives the same, valid code, which would rightly be read.
    if (plain[at] == plain[at + 1]) continue;
    std::string swapped = plain;
    std::swap(swapped[at], swapped[at + 1]);
    EXPECT_FALSE(LevelCode::Read(swapped, 1).value) << swapped;
  }
}

TEST(LevelCodeTest, WrongCodesAreRefusedWithTheirReason) {
  // A correctly written code of generator 2: its length, characters and check are fine, so only
  // the generator number can refuse it below.
  const std::string later = LevelCode::Write({2, LevelDifficulty::Easy, 9});
  struct Case {
    std::string text;
    std::string reason;
  } const cases[] = {
      {"", "has 0 characters"},
      {"1N04K-7QZ2", "has 9 characters"},
      {"1N04K-7QZ2MM", "has 11 characters"},
      {"1N04K-7QZ2U", "\"U\", which is not a character"},
      {"1N04K_7QZ2M", "\"_\", which is not a character"},
      {later, "comes from a newer game (level maker 2; this game has 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Dashes are not counted in the length: "1N04K-7QZ2" is ten bytes long but is reported as 9
    // characters.
    const auto reading = LevelCode::Read(c.text, 1);
    EXPECT_FALSE(reading.value);
    EXPECT_NE(reading.problem.find(c.reason), std::string::npos) << reading.problem;
  }
}

// The fixed seed gives the same 2000 texts on each run, so a failure can be repeated.
TEST(LevelCodeTest, AnyTextIsReadWithoutFault) {
  game::LevelMakerRandom random(7);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int length = random.Below(16);
    for (int k = 0; k < length; ++k) text += static_cast<char>(random.Below(256));
    const auto reading = LevelCode::Read(text, 1);
    // Exactly one of value and problem must be set: a refusal without a reason fails here, and so
    // does a reason beside a value.
    EXPECT_NE(reading.value.has_value(), !reading.problem.empty());
  }
}

}  // namespace
