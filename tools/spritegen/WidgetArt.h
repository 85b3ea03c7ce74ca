#pragma once
// Painters for the interface's pieces: the coin, the nine-sliced button,
// panel and bars, the tutorial hand, the red notice dot and the soft particle
// circles. Each paints into a canvas sized by its SpriteRecipe.

#include "tools/spritegen/Canvas.h"

namespace spritegen {

class WidgetArt {
 public:
  /// A gold coin with a raised star, shiny rim and a glint; reads at 48 px.
  static void Coin(Canvas& canvas);
  /// A white rounded button with a pressed-in lip and a soft drop shadow.
  static void Button(Canvas& canvas);
  /// A white rounded panel with a soft shadow.
  static void Panel(Canvas& canvas);
  /// The dark translucent track of a pill-shaped bar.
  static void BarBackground(Canvas& canvas);
  /// The white (tinted in use) fill of a pill-shaped bar, with a highlight.
  static void BarFill(Canvas& canvas);
  /// A cartoon hand pointing up, white with an ink outline; the fingertip is top left of centre.
  static void TutorialHand(Canvas& canvas);
  /// A red notice dot ringed in white.
  static void RedDot(Canvas& canvas);
  /// A white circle fading out from its middle, for tinted particles.
  static void GlowCircle(Canvas& canvas);
  /// The keyboard cursor's frame: a white ring between two dark edges, hollow, for slicing.
  static void CursorFrame(Canvas& canvas);
  /// A soft ring running through the rainbow, for celebration particles.
  static void RainbowGlow(Canvas& canvas);
};

}  // namespace spritegen
