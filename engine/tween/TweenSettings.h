#pragma once
// Everything a tween or sequence can be told besides what it animates: ease,
// loops, start delay, which clock it runs on, whether it outlives its
// completion, and its callbacks. Handles set these one by one (fluent calls),
// or all at once from a filled-in struct.

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

/// What a tween does when one loop ends and another follows.
enum class LoopType {
  /// Jump back to the start value and run again.
  Restart,
  /// Run back to the start value, then forward again (back and forth).
  Yoyo,
  /// Continue from where the last loop ended (start + n * change).
  Incremental,
};

struct TweenSettings {
  /// Curve of each loop; sequences keep their own timeline linear.
  Ease ease = kDefaultEase;
  /// Number of loops; -1 runs until killed. 0 counts as 1.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  /// Seconds before the tween starts (before OnStart and the start values are read).
  float delay = 0.0f;
  /// Run on real time, unaffected by the time scale.
  bool unscaledTime = false;
  /// Keep the tween after its completion so that its handle can restart it.
  bool keepAlive = false;
  /// The end value is an offset from the start value read when the tween starts.
  bool relative = false;

  /// The first frame after the delay, before the start value is read (so it
  /// may set up the value the tween starts from); again after every Restart.
  std::function<void()> onStart;
  /// Every advance, after the value is applied.
  std::function<void()> onUpdate;
  /// At the end of every loop, the last one included.
  std::function<void()> onStepComplete;
  /// Once, after the last loop (or when killed with completion).
  std::function<void()> onComplete;
};

}  // namespace engine
