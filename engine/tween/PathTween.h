#pragma once
// Moves a position along a path that starts where the node stands when the
// tween starts and passes through the given points, at even speed along the
// path's length (the ease applies to the time). Curved paths are sampled
// `resolution` times per segment; the last point is reached exactly.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class PathTween final : public TweenCore {
 public:
  PathTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
            std::vector<Vec3> points, float duration, PathOptions options);

  /// The polyline followed once the tween has started (for tests and gizmos).
  const std::vector<Vec3>& Samples() const { return samples_; }

 protected:
  void Capture() override;
  void Apply(std::int64_t increments, float eased) override;

 private:
  Vec3 PointAt(float fraction) const;

  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  std::vector<Vec3> points_;
  PathOptions options_;
  std::vector<Vec3> samples_;
  std::vector<float> lengths_;  // length of the path up to each sample
};

}  // namespace engine
