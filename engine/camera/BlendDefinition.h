#pragma once
// A blend between two virtual cameras: its style, how long it takes and, for
// the Custom style, the curve it follows. Weight maps the elapsed fraction of
// the blend to how much of the new camera is shown.

#include <vector>

#include "engine/camera/BlendStyle.h"
#include "engine/core/Math.h"

namespace engine {

struct BlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  /// Seconds the blend lasts; 0 or less switches at once, like Cut.
  float time = 2.0f;
  /// Points (fraction of the blend, weight of the new camera) sorted by their
  /// first value, joined by straight lines; before the first and after the last
  /// point its value holds. Empty means linear. Used by Custom only.
  std::vector<Vec2> customCurve;

  /// Whether this blend switches at once.
  bool IsCut() const { return style == BlendStyle::Cut || !(time > 0.0f); }
  /// Weight of the new camera after a fraction t (clamped to 0..1) of the blend.
  float Weight(float t) const;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("style", &BlendDefinition::style)
        .Field("time", &BlendDefinition::time)
        .Field("customCurve", &BlendDefinition::customCurve);
  }
};

}  // namespace engine
