/*
 * Computes frame deltas and waits from caller-supplied times, all measured from the start
 * BeginFrame last stored.
 */
#include "app/window/FramePacer.h"

#include <algorithm>

namespace app {

double FramePacer::BeginFrame(double now) {
  // A clock stepping back gives 0, and a 2 s stall gives 0.25.
  const double delta = started_ ? std::clamp(now - last_, 0.0, kLongestFrame) : 0.0;
  started_ = true;
  last_ = now;
  return delta;
}

double FramePacer::SleepAfterFrame(double now, int targetFrameRate, bool vsync) const {
  if (vsync || !started_) return 0.0;
  const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultRate;
  const double share = 1.0 / static_cast<double>(rate);
  // At 60 per second, 5 ms already spent leaves about 11.7 ms.
  return std::max(0.0, share - (now - last_));
}

double FramePacer::StillWait(double now, double stillSeconds, int targetFrameRate) const {
  const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultRate;
  const double share =
      stillSeconds < kStillAtFullRate ? 1.0 / static_cast<double>(rate) : kLongestStillWait;
  return std::max(0.0, share - (started_ ? now - last_ : 0.0));
}

}  // namespace app
