#pragma once
// Pins a character's hands to two scene nodes: in each inverse-kinematics pass
// of the animator on its node, the hand goals take the followed nodes' world
// positions at full weight. With `isIK` off (or no animator) both hand weights
// are 0, so the hands move with the animation alone. A hand without a node to
// follow keeps full weight at the goal it was last given.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class IK : public engine::Component, public engine::AnimatorIKHandler {
  COMPONENT_TYPE(IK)

 public:
  /// Kept for scenes that set it; the hands always reach at full weight.
  float weight = 1.0f;
  engine::Ref<engine::Node> leftHandFollowObj;
  engine::Ref<engine::Node> rightHandFollowObj;
  /// The node's own animator (found at creation).
  engine::Ref<engine::Animator> animator;
  /// Whether the hands reach for their nodes (switched on at creation).
  bool isIK = true;

  /// Takes the node's animator and switches reaching on.
  void Awake() override;
  /// Places the hand goals for this pass.
  void OnAnimatorIK(int layerIndex) override;
};

}  // namespace game
