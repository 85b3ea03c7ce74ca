/*
 * Writes the state of challenge mode into a JSON dump, reading it through the manager's static
 * members once the registry shows that the scene has such a manager. Level states are asked for
 * one by one and stored as names, so the two lists are as long as the level counts.
 */
#include "app/headless/ChallengeDump.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/challenge/ChallengeManager.h"
#include "game/core/FuncManager.h"

namespace app {

namespace {

// One name per level of a list, level 1 first.
template <class StateOf>
nlohmann::json States(std::int32_t count, StateOf stateOf) {
  // Starts as an array so that a count of zero gives [] and not null.
  nlohmann::json names = nlohmann::json::array();
  for (std::int32_t level = 1; level <= count; ++level)
    names.push_back(std::string(game::ChallengeResultTypeName(stateOf(level))));
  return names;
}

}  // namespace

void AddChallengeDump(nlohmann::json& dump) {
  using game::ChallengeManager;
  const game::FuncManager* registry = game::FuncManager::Instance();
  // The static members can be read without a manager, so the registry decides whether the key
  // belongs in this dump; otherwise `dump` stays untouched.
  if (!registry || !registry->ManagerDict().contains(ChallengeManager::StaticTypeName())) return;
  nlohmann::json states = {
      {"easy",
       States(ChallengeManager::EasyLevelCount(), &ChallengeManager::GetChanNomalLevelState)},
      {"hard",
       States(ChallengeManager::HardLevelCount(), &ChallengeManager::GetChanHardLevelState)},
  };
  dump["challenge"] = {{"life", ChallengeManager::Life()},
                       {"countdown", ChallengeManager::Countdown},
                       {"easyUnlocked", ChallengeManager::Chan_Normal_Unlock1Index()},
                       {"hardUnlocked", ChallengeManager::Chan_Hard_Unlock1Index()},
                       {"states", states}};
}

}  // namespace app
