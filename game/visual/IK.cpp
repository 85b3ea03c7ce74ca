/*
 * Each inverse-kinematics pass writes both hand weights first, then a goal position for each hand
 * that has a node to follow.
 */
#include "game/visual/IK.h"

namespace game {

void IK::Awake() {
  animator = GetNode().GetComponent<engine::Animator>();
  // Replaces a value set before creation, so switching the reach off works only after Awake.
  isIK = true;
}

void IK::OnAnimatorIK(int /*layerIndex*/) {
  engine::Animator* a = animator.Get();
  if (!a) return;  // nothing to pose: the hands follow no animator at all
  // The zeros must be written out, since an earlier pass may have left the weights at 1.
  if (!isIK) {
    a->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 0.0f);
    a->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 0.0f);
    return;
  }
  a->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
  a->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
  if (const engine::Node* right = rightHandFollowObj.Get())
    a->SetIKPosition(engine::AvatarIKGoal::RightHand, right->Position());
  if (const engine::Node* left = leftHandFollowObj.Get())
    a->SetIKPosition(engine::AvatarIKGoal::LeftHand, left->Position());
}

}  // namespace game
