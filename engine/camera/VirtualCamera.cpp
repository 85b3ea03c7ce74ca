/*
 * Produces one view per frame from the node and lens, and keeps the rig's list in step with the
 * enabled state. UpdateState moves the node first; State then reads the result.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCameraRig.h"
#include "engine/core/Engine.h"

namespace engine {

FramingFollower* VirtualCamera::Framing() const {
  return GetNode().GetComponent<FramingFollower>();
}

CameraState VirtualCamera::State() const {
  CameraState state{GetNode().Position(), GetNode().Rotation(), lens};
  // Limits a copy, so the configured lens stays untouched: a field of view of 60 with a maximum of
  // 40 is shown as 40.
  if (const FramingFollower* body = Framing(); body && body->Enabled())
    state.lens = body->Limit(lens);
  return state;
}

void VirtualCamera::UpdateState(float deltaTime, float aspect, bool orthographic) {
  if (const Engine* engine = GetEngine()) {
    const std::int64_t frame = engine->time.FrameCount();
    if (frame == updatedFrame_) return;
    updatedFrame_ = frame;
  }
  if (FramingFollower* body = Framing(); body && body->Enabled())
    body->MoveCamera(*this, deltaTime, aspect, orthographic, !previousStateValid_);
  // Set even when nothing was framed, so a follow target assigned later is approached with
  // damping.
  previousStateValid_ = true;
}

void VirtualCamera::OnEnable() {
  // A camera coming (back) on is placed on its target rather than damped there
  // from wherever it was left.
  previousStateValid_ = false;
  // Lets a camera switched off and on within one frame update again.
  updatedFrame_ = -1;
  if (Engine* engine = GetEngine()) VirtualCameraRig::Of(*engine).Activate(*this);
}

void VirtualCamera::OnDisable() {
  // Looks the rig up without creating one, since a missing rig has nothing to leave.
  if (Engine* engine = GetEngine())
    if (VirtualCameraRig* rig = engine->FindService<VirtualCameraRig>()) rig->Deactivate(*this);
}

}  // namespace engine
