#pragma once
// A component that places inverse-kinematics goals (hands reaching for
// nodes) implements this next to Component; the animator on the same node
// calls it once per frame, after its states have advanced, so the goals set
// there are what the front end would pose against.

namespace engine {

class AnimatorIKHandler {
 public:
  virtual ~AnimatorIKHandler() = default;
  /// The animator's IK pass for one layer (always 0: animators have one layer).
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
