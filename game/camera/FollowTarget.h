#pragma once
// What the main camera frames: a node to follow and a framing size.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

struct FollowTarget {
  engine::Ref<engine::Node> target;
  /// Orthographic size for SetCamera; follow distance for GoToNextLevelPart.
  float fieldOfView = 0.0f;
};

}  // namespace game
