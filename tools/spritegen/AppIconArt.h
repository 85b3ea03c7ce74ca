#pragma once
// The game's own icon, the one the desktop shows for it and the window carries:
// a warm plug face with two pins and its cable, on a sky tile. Drawn in -1..1
// like the interface's icons, so every size comes from the same shapes.

#include <vector>

#include "tools/spritegen/Canvas.h"

namespace spritegen {

class AppIconArt {
 public:
  /// The pixel sizes desktops ask for (hicolor/<N>x<N>/apps).
  static const std::vector<int>& Sizes();
  /// Paints the plug icon.
  static void Plug(Canvas& canvas);
};

}  // namespace spritegen
