/*
 * Collects frame times in blocks of 60 and lowers the pixel budget after three slow block medians
 * in a row, 180 frames at the soonest.
 */
#include "app/window/DrawnSizeGovernor.h"

#include <algorithm>

namespace app {

bool DrawnSizeGovernor::NoteFrame(double seconds, int drawnPixels) {
  times_.push_back(seconds);
  if (static_cast<int>(times_.size()) < kFramesPerVerdict) return false;
  std::nth_element(times_.begin(), times_.begin() + kFramesPerVerdict / 2, times_.end());
  const double median = times_[kFramesPerVerdict / 2];
  times_.clear();
  if (median <= kSlowFrame) {
    slowVerdicts_ = 0;
    return false;
  }
  if (++slowVerdicts_ < kSlowVerdictsToShrink) return false;
  slowVerdicts_ = 0;
  const int drawn = std::min(pixels_, drawnPixels);
  // A 1080 x 1920 picture has 2073600 pixels and drops to 1166400; dividing first keeps the
  // product within int.
  const int shrunk = std::max(kFewestPixels, drawn / 16 * 9);
  if (shrunk >= drawn) return false;
  pixels_ = shrunk;
  slowMedian_ = median;
  return true;
}

}  // namespace app
