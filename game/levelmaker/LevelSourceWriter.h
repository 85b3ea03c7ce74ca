#pragma once
// Writes a level source as the text of a .level file, the form the expander
// and a designer read (docs/levels.md): keys left at their defaults are left
// out, so a made level reads like a hand-written one and can be kept as one.

#include <string>

#include "tools/levelgen/LevelSource.h"

namespace game {

class LevelSourceWriter {
 public:
  /// The .level text of `level`, ending in a newline.
  static std::string Write(const levelgen::LevelSource& level);
};

}  // namespace game
