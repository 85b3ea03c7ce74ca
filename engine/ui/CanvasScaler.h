#pragma once
// Scales a screen-space canvas so that the layout made for one reference
// resolution fits other screens: the canvas is scaled by the ratio of screen
// width to reference width, of height to reference height, or a blend of the
// two (taken in log space, so half way between ×0.5 and ×2 is ×1).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
  COMPONENT_TYPE(CanvasScaler)
 public:
  /// The screen size the layout was made for, in pixels.
  Vec2 referenceResolution{1080.0f, 1920.0f};
  /// 0 follows the width, 1 the height, values between blend the two.
  float matchWidthOrHeight = 0.0f;

  /// Screen pixels per canvas unit on a screen (or viewport) of this size.
  float ScaleFactorFor(const Vec2& screenSize) const;
};

}  // namespace engine
