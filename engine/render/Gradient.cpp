/*
 * Evaluates a colour ramp by sampling the colour keys and the alpha keys separately at the same
 * time, then joining the results. Sampling scans the whole list on each call, so keys written
 * straight into the public lists work unsorted too.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Keys may arrive in any order from files; evaluation walks them by time.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  const Key* before = nullptr;
  const Key* after = nullptr;
  for (const Key& k : keys) {
    // Of keys sharing a time, `before` takes the last and `after` the first, so a repeated time
    // makes a hard step whose later key wins at that exact time.
    if (k.time <= t && (!before || k.time >= before->time)) before = &k;
    if (k.time >= t && (!after || k.time < after->time)) after = &k;
  }
  if (!before) return get(*after);
  // The time comparison also prevents a zero division when t sits exactly on a key.
  if (!after || mode == GradientMode::Fixed || after->time <= before->time) return get(*before);
  // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
  const float f = (t - before->time) / (after->time - before->time);
  return get(*before) + (get(*after) - get(*before)) * f;
}

}  // namespace

Gradient::Gradient()
    : colorKeys{{Color(1.0f), 0.0f}, {Color(1.0f), 1.0f}}, alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  // The sort must be stable, because the order of keys with equal times decides which side of a
  // step each one colours.
  std::stable_sort(colors.begin(), colors.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec3 rgb = Sample(colorKeys, t, mode, Vec3(1.0f),
                          [](const GradientColorKey& k) { return Vec3(k.color); });
  const float a =
      Sample(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return Color(rgb, a);
}

}  // namespace engine
