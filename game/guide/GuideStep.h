#pragma once
// One step of a level's tutorial, on a plug's node: its place in the order and
// where the hand goes when its turn comes.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class GuideStep : public engine::Component {
 public:
  /// The step's place in the level's order, ascending.
  std::int32_t stepIndex = 0;
  /// The hand's node, looked up at start.
  engine::Ref<engine::Node> ballGuide;

  /// Puts the hand on this step.
  virtual void SetHandPos() {}

 protected:
  GuideStep() = default;
  GuideStep(const GuideStep&) = default;
};

}  // namespace game
