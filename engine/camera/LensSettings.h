#pragma once
// The lens of a virtual camera: what the brain writes into the real camera's
// projection when this virtual camera is live. Both the orthographic size and
// the field of view are kept; the real camera's own projection mode decides
// which of the two it draws with, so one virtual camera serves either kind.

#include "engine/core/Math.h"

namespace engine {

struct LensSettings {
  /// Half the height of the view in world units (orthographic cameras).
  float orthographicSize = 5.0f;
  /// Vertical field of view in degrees (perspective cameras).
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  /// The lens a fraction t of the way from a to b (t is not clamped).
  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
    return LensSettings{LerpUnclamped(a.orthographicSize, b.orthographicSize, t),
                        LerpUnclamped(a.fieldOfView, b.fieldOfView, t),
                        LerpUnclamped(a.nearClipPlane, b.nearClipPlane, t),
                        LerpUnclamped(a.farClipPlane, b.farClipPlane, t)};
  }

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("orthographicSize", &LensSettings::orthographicSize)
        .Field("fieldOfView", &LensSettings::fieldOfView)
        .Field("nearClipPlane", &LensSettings::nearClipPlane)
        .Field("farClipPlane", &LensSettings::farClipPlane);
  }
};

}  // namespace engine
