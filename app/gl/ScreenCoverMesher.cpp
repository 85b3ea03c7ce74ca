#include "app/gl/ScreenCoverMesher.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The outer edge: a polygon whose every chord stays outside the screen's corners.
float OuterRadius(int width, int height) {
  const float halfDiagonal =
      0.5f * std::hypot(static_cast<float>(width), static_cast<float>(height));
  return halfDiagonal / std::cos(engine::kPi / ScreenCoverMesher::kSegments) + 2.0f;
}

}  // namespace

float ScreenCoverMesher::HoleRadius(float factor, int width, int height) {
  const float shown = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 0.0f;
  // Eased so the hole closes quickly at first and slows into the last of the scene.
  const float open = 1.0f - shown;
  return OuterRadius(width, height) * open * open * (3.0f - 2.0f * open);
}

void ScreenCoverMesher::Build(const engine::ScreenEffectDraw& effect, int width, int height,
                              std::vector<CoverQuad>& out) {
  out.clear();
  if (width <= 0 || height <= 0 || !(effect.factor > 0.0f)) return;
  const engine::Vec2 centre(0.5f * static_cast<float>(width), 0.5f * static_cast<float>(height));
  const float outer = OuterRadius(width, height);
  const float inner = HoleRadius(effect.factor, width, height);
  const auto at = [&](float radius, int i) {
    const float a = 2.0f * engine::kPi * static_cast<float>(i) / kSegments;
    const engine::Vec2 p = centre + radius * engine::Vec2(std::cos(a), std::sin(a));
    return SpriteVertex{engine::Vec3(p, 0.0f), engine::Vec2(0.5f), effect.color};
  };
  out.reserve(kSegments);
  for (int i = 0; i < kSegments; ++i)
    out.push_back(CoverQuad{{at(inner, i), at(outer, i), at(outer, i + 1), at(inner, i + 1)}});
}

}  // namespace app
