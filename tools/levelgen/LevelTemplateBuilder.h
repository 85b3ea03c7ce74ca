#pragma once
// Expands a LevelSource into the level template the game loads: the root with
// its LevelMessage, the plug manager with every plug (facade, pin with its
// trigger, collision and height probes, cable, pointer collider, guide step),
// the socket manager with the strips and their sockets, the devices, the props
// (blockers on layer 8, raised spots on layer 9), the camera range markers and
// the aim points the solution scripts drag to.

#include <nlohmann/json.hpp>

#include "tools/levelgen/LevelSource.h"

namespace levelgen {

class LevelTemplateBuilder {
 public:
  /// The prefab file (as JSON) of `level`.
  static nlohmann::ordered_json Build(const LevelSource& level);
};

}  // namespace levelgen
