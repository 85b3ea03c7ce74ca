#pragma once
// Every sprite the interface uses, with its size and nine-slice border, and
// the step that paints one into a canvas.

#include <vector>

#include "tools/spritegen/SpriteRecipe.h"

namespace spritegen {

class SpriteCatalogue {
 public:
  /// Every sprite, in a fixed order.
  static const std::vector<SpriteRecipe>& All();
  /// Paints one sprite at its own size.
  static Canvas Paint(const SpriteRecipe& def);
};

}  // namespace spritegen
