#pragma once
// The stored state of one challenge level. States only rise: a level is
// reached by progress, bought, played and lost, and finally won.

#include <cstdint>
#include <string_view>

namespace game {

enum class ChallengeResultType : std::int32_t {
  UnReach = 0,
  Lock = 1,
  UnLock = 2,
  UnPass = 3,
  Pass = 4,
};

/// The state's name as the game spells it ("UnReach" ... "Pass"); "Unknown" for a stray value.
constexpr std::string_view ChallengeResultTypeName(ChallengeResultType state) {
  switch (state) {
    case ChallengeResultType::UnReach:
      return "UnReach";
    case ChallengeResultType::Lock:
      return "Lock";
    case ChallengeResultType::UnLock:
      return "UnLock";
    case ChallengeResultType::UnPass:
      return "UnPass";
    case ChallengeResultType::Pass:
      return "Pass";
  }
  return "Unknown";
}

}  // namespace game
