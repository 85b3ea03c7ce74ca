#pragma once
// The sprite description the engine reads beside each texture: name, texture,
// the region (the whole texture here) and the nine-slice border.

#include <string>

#include "tools/spritegen/SpriteSpec.h"

namespace spritegen {

class SpriteFile {
 public:
  /// The JSON text of the sprite file for `spec`, its texture named after it.
  static std::string ToText(const SpriteSpec& spec);
};

}  // namespace spritegen
