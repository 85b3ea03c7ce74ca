#pragma once
// One sprite to generate: its name (also its texture's), pixel size, the
// nine-slice border kept unstretched, and the function that paints it.

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "tools/spritegen/Canvas.h"

namespace spritegen {

struct SpriteRecipe {
  std::string name;
  int width = 128;
  int height = 128;
  /// Left, bottom, right, top in pixels; zero for sprites drawn whole.
  glm::vec4 border{0.0f};
  std::function<void(Canvas&)> paint;
};

}  // namespace spritegen
