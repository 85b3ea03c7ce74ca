/*
 * Capture turns the start and the given points into a polyline with a table of running lengths,
 * and Apply looks up the position in it. Searching by distance rather than by curve parameter
 * gives the even speed. Capture has to run before Apply, which does nothing while there are no
 * samples.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents there.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

PathTween::PathTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                     std::vector<Vec3> points, float duration, PathOptions options)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      options_(options) {}

void PathTween::Capture() {
  const Vec3 start = getter_ ? getter_() : Vec3(0.0f);
  std::vector<Vec3> knots;
  knots.reserve(points_.size() + 1);
  knots.push_back(start);
  // Relative points are all offsets from the start, not from the point before.
  for (const Vec3& p : points_) knots.push_back(settings.relative ? start + p : p);

  samples_.clear();
  if (options_.type == PathType::Linear || knots.size() < 3) {
    samples_ = knots;
  } else {
    const int steps = std::max(1, options_.resolution);
    samples_.push_back(knots.front());
    // Three knots at resolution 10 give 1 + 2 * 10 = 21 samples; each segment's last sample is the
    // knot itself, free of rounding.
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
      // End knots are mirrored so the curve starts and ends along its first and last segment.
      const Vec3 p0 = i == 0 ? 2.0f * knots[0] - knots[1] : knots[i - 1];
      const Vec3 p3 = i + 2 < knots.size() ? knots[i + 2] : 2.0f * knots[i + 1] - knots[i];
      for (int s = 1; s <= steps; ++s)
        samples_.push_back(s == steps
                               ? knots[i + 1]
                               : CatmullRom(p0, knots[i], knots[i + 1], p3,
                                            static_cast<float>(s) / static_cast<float>(steps)));
    }
  }
  lengths_.assign(samples_.size(), 0.0f);
  for (std::size_t i = 1; i < samples_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + glm::length(samples_[i] - samples_[i - 1]);
}

Vec3 PathTween::PointAt(float fraction) const {
  if (samples_.empty()) return Vec3(0.0f);
  const float total = lengths_.back();
  // A path without length stays on its first sample until the fraction reaches 1.
  if (fraction <= 0.0f || total <= 0.0f)
    return fraction >= 1.0f ? samples_.back() : samples_.front();
  if (fraction >= 1.0f) return samples_.back();
  const float at = fraction * total;
  // Finds the first sample beyond the distance, which skips zero-length segments: with lengths 0,
  // 2, 6 and fraction 0.5, at is 3, i is 2 and t is (3 - 2) / 4 = 0.25.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), at);
  const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
  if (i >= samples_.size()) return samples_.back();
  const float segment = lengths_[i] - lengths_[i - 1];
  const float t = segment > 0.0f ? (at - lengths_[i - 1]) / segment : 1.0f;
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

void PathTween::Apply(std::int64_t increments, float eased) {
  (void)increments;  // a path has no meaningful increment; loops replay it
  if (setter_ && !samples_.empty()) setter_(PointAt(eased));
}

}  // namespace engine
