#include "engine/camera/BlendDefinition.h"

#include <algorithm>

namespace engine {

namespace {

float EvaluateCurve(const std::vector<Vec2>& curve, float t) {
  if (curve.empty()) return t;
  if (t <= curve.front().x) return curve.front().y;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const Vec2& a = curve[i - 1];
    const Vec2& b = curve[i];
    if (t <= b.x) {
      const float span = b.x - a.x;
      return span > 0.0f ? LerpUnclamped(a.y, b.y, (t - a.x) / span) : b.y;
    }
  }
  return curve.back().y;
}

}  // namespace

float BlendDefinition::Weight(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  switch (style) {
    case BlendStyle::Cut:
      return 1.0f;
    case BlendStyle::EaseInOut:
      return t * t * (3.0f - 2.0f * t);
    case BlendStyle::EaseIn:  // leaves at full speed, settles gently into the new shot
      return 1.0f - u * u;
    case BlendStyle::EaseOut:  // leaves gently, arrives at full speed
      return t * t;
    case BlendStyle::HardIn:  // leaves gently, arrives abruptly
      return t * t * t;
    case BlendStyle::HardOut:  // leaves abruptly, settles gently
      return 1.0f - u * u * u;
    case BlendStyle::Linear:
      return t;
    case BlendStyle::Custom:
      return EvaluateCurve(customCurve, t);
  }
  return t;  // a number outside the enumeration read from a file
}

}  // namespace engine
