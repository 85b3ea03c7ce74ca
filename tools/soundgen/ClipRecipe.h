#pragma once
// How one game sound is made: the clip kind it is named after, its length, whether
// it loops, how loud it ends up, and the function that composes it.

#include <functional>
#include <string>

#include "tools/soundgen/SampleBuffer.h"

namespace soundgen {

struct ClipRecipe {
  /// The clip kind the game plays it for; also the file name.
  std::string name;
  double seconds = 0.5;
  bool loops = false;
  /// Peak level after normalising (0..1); quiet sounds for frequent actions.
  float peak = 0.8f;
  std::function<void(SampleBuffer&)> compose;
  /// Soft saturation before normalising (0: none): a denser sound at the same
  /// peak, for a clip the game plays quietly that still has to stand out.
  float drive = 0.0f;
};

}  // namespace soundgen
