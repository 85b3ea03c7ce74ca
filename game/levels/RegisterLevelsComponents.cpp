/*
 * Ties the names used in configuration to C++ members: text names for two enums, and the fields of
 * LevelMessage and LevelManager that the registry can fill by name.
 */
#include "game/levels/RegisterLevelsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/FieldCodec.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"

ENUM_NAMES(game::LevelLimit, {game::LevelLimit::Unlimited, "Unlimited"},
           {game::LevelLimit::Step, "Step"}, {game::LevelLimit::Time, "Time"},
           {game::LevelLimit::StepAndTime, "StepAndTime"},
           {game::LevelLimit::RescueMode, "RescueMode"})
ENUM_NAMES(game::Prop, {game::Prop::None, "None"})

namespace game {

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
  // The key strings are not tied to the members by the compiler. Renaming a member leaves its key
  // as it was, while changing a key cuts off data stored under the old one.
  registry.Register<LevelMessage>()
      .Field("levelData", &LevelMessage::levelData)
      .Field("currentLevelMoney", &LevelMessage::currentLevelMoney)
      .Field("guideCount", &LevelMessage::guideCount)
      .Field("cameraOffsetZ", &LevelMessage::cameraOffsetZ)
      .Field("tips", &LevelMessage::tips)
      .Field("tipsTime", &LevelMessage::tipsTime);
  registry.Register<LevelManager>()
      .Field("levels", &LevelManager::levels)
      .Field("challengeEasyLevelRes", &LevelManager::challengeEasyLevelRes)
      .Field("challengeHardLevelRes", &LevelManager::challengeHardLevelRes)
      .Field("bossLevelRes", &LevelManager::bossLevelRes);
}

}  // namespace game
