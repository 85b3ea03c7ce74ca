#pragma once
// A colour ramp over 0..1, built from colour keys (RGB) and alpha keys kept
// apart, so a trail can fade its alpha independently of the colours it blends.
// Line and trail renderers colour their length with it; files describe it as
// {"colorKeys": [{"color": ..., "time": t}], "alphaKeys": [{"alpha": a, "time": t}], "mode":
// "Blend"}.

#include <vector>

#include "engine/core/Math.h"
#include "engine/fields/EnumNames.h"

namespace engine {

/// A colour at a time along the ramp; the colour's alpha is ignored.
struct GradientColorKey {
  Color color{1.0f};
  float time = 0.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
  }
};

/// An opacity at a time along the ramp.
struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
  }
};

/// Blend interpolates between keys; Fixed holds each key's value until the next key.
enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  /// Two white opaque keys: the ramp every new renderer starts with.
  Gradient();

  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;

  /// Replaces both key lists (each is sorted by time).
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  /// The colour at t (clamped to 0..1); no keys give white and opaque.
  Color Evaluate(float t) const;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
    f.Field("mode", &Gradient::mode);
  }
};

}  // namespace engine

ENUM_NAMES(engine::GradientMode, {engine::GradientMode::Blend, "Blend"},
           {engine::GradientMode::Fixed, "Fixed"})
