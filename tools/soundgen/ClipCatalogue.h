#pragma once
// Every sound the game plays, one recipe per clip kind, and the finishing
// steps (normalising, edge fades) that make a recipe's mix a shippable clip.

#include <vector>

#include "tools/soundgen/ClipRecipe.h"

namespace soundgen {

class ClipCatalogue {
 public:
  /// Samples per second of every clip: plenty for these sounds, and small files.
  static constexpr int kRate = 22050;

  /// Every recipe, in a fixed order.
  static const std::vector<ClipRecipe>& All();
  /// Composes and finishes one clip.
  static SampleBuffer Render(const ClipRecipe& recipe);
};

}  // namespace soundgen
