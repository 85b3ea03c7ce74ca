#pragma once
// A contact sheet for looking at the sprites by eye: each sprite on a light
// and on a dark tile, at full size and at 48 pixels, and the sliced ones
// stretched wide, so edges, shadows and nine-slice borders can be judged.

#include <vector>

#include "tools/spritegen/Canvas.h"
#include "tools/spritegen/SpriteRecipe.h"

namespace spritegen {

class PreviewSheet {
 public:
  /// Lays out every sprite; returns the sheet's RGBA pixels and sets its size.
  static std::vector<unsigned char> Compose(const std::vector<SpriteRecipe>& defs, int& width,
                                            int& height);
};

}  // namespace spritegen
