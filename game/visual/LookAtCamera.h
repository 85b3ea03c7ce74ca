#pragma once
// Keeps its node parallel to the main camera's view plane, as a billboard:
// each physics step it takes the camera's forward direction (backward when
// `reverse`) and the camera's up. The camera is the main camera's node when the
// component is created, or the first main camera seen afterwards when there
// was none yet. With `once` set it does nothing.
//
// The turn needs no time, so it is made per fixed step as the physics runs,
// never scaled by a frame duration: steps stop while the game's time scale is
// 0, and the billboard holds its last turn until they resume.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class LookAtCamera : public engine::Component {
  COMPONENT_TYPE(LookAtCamera)

 public:
  /// Face along the camera's backward direction instead of its forward.
  bool reverse = false;
  /// When set, the node is left as it is.
  bool once = false;
  /// Kept for scenes that set it; not read.
  float distance = 10.0f;

  /// Takes the main camera's node as the one to follow.
  void Awake() override;
  /// Turns the node parallel to the camera's view plane.
  void FixedUpdate() override;

  /// The rotation whose forward is `forward` and whose up leans to `up`.
  static engine::Quat LookRotation(const engine::Vec3& forward, const engine::Vec3& up);

 private:
  engine::Ref<engine::Node> target_;
};

}  // namespace game
