#pragma once
// The short code a generated level is known by: the generator's version, the
// difficulty and the seed in ten characters of a 32-letter alphabet without
// look-alikes (no I, L, O, U), the last one a check over the others, shown as
// two groups of five ("1N0M4-7P8KG"). Reading forgives case, spaces, dashes
// and the look-alikes (O reads as 0, I and L as 1); a code with a wrong
// character, a wrong length or a failing check is refused with what is wrong,
// and so is a code from a later generator, which this game cannot make.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/levelmaker/LevelDifficulties.h"

namespace game {

struct LevelCodeValue {
  int version = 1;
  LevelDifficulty difficulty = LevelDifficulty::Normal;
  std::uint32_t seed = 0;

  bool operator==(const LevelCodeValue&) const = default;
};

/// Why a code was refused, for a player's sentence in their language.
enum class LevelCodeProblem {
  None,
  Empty,           // nothing but spaces and dashes
  BadCharacter,    // a character no code has
  WrongLength,     // `characters` of them, not kLength
  FailedCheck,     // a character typed wrong, or two swapped
  NoLevel,         // no generator, difficulty or seed of that value
  NewerGenerator,  // from a later game, `version`
};

/// What reading a code gave: the value, or the reason it was refused.
struct LevelCodeReading {
  std::optional<LevelCodeValue> value;
  std::string problem;
  LevelCodeProblem kind = LevelCodeProblem::None;
  /// The code's characters counted (dashes and spaces left out).
  int characters = 0;
  /// The generator version the code names (when it got that far).
  int version = 0;
};

class LevelCode {
 public:
  /// Characters in a code, the check included (the dash is only for reading).
  static constexpr int kLength = 10;
  /// The code of a level, "1N0M4-7P8KG".
  static std::string Write(const LevelCodeValue& value);
  /// The level a code names, for a generator up to `newestVersion`.
  static LevelCodeReading Read(std::string_view text, int newestVersion);
};

}  // namespace game
