#pragma once
// The tints a button or slider lays over its target picture, by state. The
// tint multiplies the picture's own colour, so game code can recolour a
// picture without fighting the button.

#include "engine/core/Math.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("normalColor", &ColorBlock::normalColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor);
  }
};

}  // namespace engine
