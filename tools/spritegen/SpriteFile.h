#pragma once
// The sprite description the engine reads beside each texture: name, texture,
// the region (the whole texture here) and the nine-slice border.

#include <string>

#include "tools/spritegen/SpriteRecipe.h"

namespace spritegen {

class SpriteFile {
 public:
  /// The JSON text of the sprite file for `def`, its texture named after it.
  static std::string ToText(const SpriteRecipe& def);
};

}  // namespace spritegen
