/*
 * Picks a local unit axis once in Start, then turns the node about it in each Update unless
 * stopped; a `direction` changed later is not picked up.
 */
#include "game/demo/BaseRotation.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace game {

engine::Vec3 BaseRotation::AxisOf(DirectionEnum direction) {
  switch (direction) {
    case DirectionEnum::Y:
      return {0.0f, 1.0f, 0.0f};
    case DirectionEnum::Z:
      return {0.0f, 0.0f, 1.0f};
    case DirectionEnum::X:
      break;
  }
  return {-1.0f, 0.0f, 0.0f};
}

void BaseRotation::Start() {
  axis_ = AxisOf(direction);
}

void BaseRotation::Update() {
  engine::Engine* engine = GetEngine();
  if (stop || !engine) return;
  const float degrees = speed * engine->time.UnscaledDeltaTime();
  engine::Node& node = GetNode();
  // Multiplied on the right, the turn is about the node's own axis.
  node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(glm::radians(degrees), axis_));
}

}  // namespace game
