#pragma once
// A virtual camera: a view the main camera can take on. Its node's world
// position and rotation are where it looks from; its lens is what the real
// camera's projection becomes. A FramingFollower on the same node (its
// position stage) moves the node to frame the follow target every frame;
// without one the virtual camera stays where its node is put. The rotation is
// always the node's own: the framing only moves it.
//
// Among the active and enabled virtual cameras the CameraBrain shows the one of
// highest priority (ties: the most recently activated) and blends when that
// changes. Switching a virtual camera off (SetEnabled(false) or deactivating
// its node) takes it out of the choice.

#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class FramingFollower;

class VirtualCamera : public Component {
  COMPONENT_TYPE(VirtualCamera)
 public:
  /// The node the position stage frames; none leaves the camera where it is.
  Ref<Node> follow;
  LensSettings lens;
  /// Higher wins; see the class comment for ties.
  int priority = 0;

  /// The position stage on this node, or null.
  FramingFollower* Framing() const;
  /// The view this camera gives now: its node's transform and its lens within
  /// the position stage's limits.
  CameraState State() const;
  /// Moves the camera for this frame (once per frame; later calls in the same
  /// frame do nothing). The brain calls it for every active camera before it
  /// chooses, with the output camera's aspect and projection mode.
  void UpdateState(float deltaTime, float aspect, bool orthographic);
  /// Makes the next update place the camera on its target at once, without damping.
  void InvalidatePreviousState() { previousStateValid_ = false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool previousStateValid_ = false;
  std::int64_t updatedFrame_ = -1;
};

}  // namespace engine
