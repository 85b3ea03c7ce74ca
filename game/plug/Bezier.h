#pragma once
// Samples quadratic and cubic Bezier curves: the cables between plugs and
// devices, and the camera's drop-down path. A path of n samples holds the
// points at t = 1/n, 2/n, ... 1: it leaves out the start and ends exactly on
// the end point.

#include <vector>

#include "engine/core/Math.h"

namespace game {

class Bezier {
 public:
  Bezier() = delete;

  /// Samples of the path operations that take no count.
  static inline float pointCount = 15.0f;

  /// The point at t of the quadratic curve p0, p1, p2.
  static engine::Vec3 Bezier2(const engine::Vec3& p0, const engine::Vec3& p1,
                              const engine::Vec3& p2, float t);
  /// The point at t of the cubic curve p0, p1, p2, p3.
  static engine::Vec3 Bezier3(const engine::Vec3& p0, const engine::Vec3& p1,
                              const engine::Vec3& p2, const engine::Vec3& p3, float t);
  /// `count` (truncated) samples of the quadratic curve; none for a count below 1.
  static std::vector<engine::Vec3> Bezier2Path(const engine::Vec3& p0, const engine::Vec3& p1,
                                               const engine::Vec3& p2, float count);
  /// The quadratic path with `pointCount` samples.
  static std::vector<engine::Vec3> Bezier2Path(const engine::Vec3& p0, const engine::Vec3& p1,
                                               const engine::Vec3& p2);
  /// The quadratic path written into `out` (reusing its storage).
  static void Bezier2Path(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                          float count, std::vector<engine::Vec3>& out);
  /// The cubic path with `pointCount` samples.
  static std::vector<engine::Vec3> Bezier3Path(const engine::Vec3& p0, const engine::Vec3& p1,
                                               const engine::Vec3& p2, const engine::Vec3& p3);

  /// The number of samples a count stands for: truncated, 0 below 1 or for
  /// a value that is not a number, and never more than kMaxSamples.
  static int SampleCount(float count);
  /// More samples than any cable or path needs; larger counts are cut to it.
  static constexpr int kMaxSamples = 100000;
};

}  // namespace game
