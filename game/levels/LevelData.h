#pragma once
// A level's configuration as its template holds it, and the references to its
// parts that Init gathers below the level's root: the plug and socket managers,
// the prop holder and the camera markers by child name, and the first end line
// anywhere below. A required child that is missing is logged and left null.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/levels/LevelLimit.h"
#include "game/levels/LevelProp.h"

namespace game {

class PlugManager;
class PlugSocketManager;
class EndLineParent;

struct LevelData {
  std::string name;
  /// Moves left; counts down during play.
  std::int32_t step = 5;
  /// Configured time limit in seconds; no behaviour reads it.
  float limitTime = 5.0f;
  LevelLimit levelLimit = LevelLimit::Unlimited;
  std::vector<LevelProp> levelProps;
  engine::Ref<engine::Node> SetCarmerRange;
  engine::Ref<PlugManager> plugManager;
  engine::Ref<PlugSocketManager> plugSocketManager;
  engine::Ref<engine::Node> wallParent;
  engine::Ref<engine::Node> winWallParent;
  engine::Ref<EndLineParent> endLineParent;
  engine::Ref<engine::Node> propParent;

  /// Gathers the part references below the level's root node.
  void Init(engine::Node& root);

  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("name", &LevelData::name)
        .Field("step", &LevelData::step)
        .Field("limitTime", &LevelData::limitTime)
        .Field("levelLimit", &LevelData::levelLimit)
        .Field("levelProps", &LevelData::levelProps)
        .Field("wallParent", &LevelData::wallParent)
        .Field("winWallParent", &LevelData::winWallParent);
  }
};

}  // namespace game
