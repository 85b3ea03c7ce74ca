#pragma once
// A component that answers clip events by name implements this next to
// Component: when a clip event has no handler registered on the animator
// (Animator::SetEventHandler), the animator offers it to every enabled
// receiver on its own node, in component order, so behaviours can take the
// events their clips were given at run time without wiring each one by hand.

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  /// Runs the callback the event names; false when this receiver has none of that name.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
