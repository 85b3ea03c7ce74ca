/*
 * Evaluates quadratic and cubic Bezier curves from their weighted control points and samples them
 * into point lists. The path functions turn their float count into a whole number through
 * SampleCount, then evaluate the curve once per sample. Both quadratic overloads that return a
 * vector end up in the one that fills a caller's vector.
 */
#include "game/plug/Bezier.h"

namespace game {

using engine::Vec3;

Vec3 Bezier::Bezier2(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

Vec3 Bezier::Bezier3(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

int Bezier::SampleCount(float count) {
  if (!(count >= 1.0f)) return 0;  // also refuses NaN
  // Tested before the cast, because converting a float beyond the range of int is undefined;
  // infinity is caught here too.
  if (count >= static_cast<float>(kMaxSamples)) return kMaxSamples;
  return static_cast<int>(count);
}

void Bezier::Bezier2Path(const Vec3& p0, const Vec3& p1, const Vec3& p2, float count,
                         std::vector<Vec3>& out) {
  const int n = SampleCount(count);
  out.resize(static_cast<std::size_t>(n));
  // Starting at 1 leaves out p0: a count of 4 gives t = 0.25, 0.5, 0.75 and 1, the last being p2.
  for (int i = 1; i <= n; ++i)
    out[static_cast<std::size_t>(i - 1)] =
        Bezier2(p0, p1, p2, static_cast<float>(i) / static_cast<float>(count));
}

std::vector<Vec3> Bezier::Bezier2Path(const Vec3& p0, const Vec3& p1, const Vec3& p2, float count) {
  std::vector<Vec3> out;
  Bezier2Path(p0, p1, p2, count, out);
  return out;
}

std::vector<Vec3> Bezier::Bezier2Path(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
  return Bezier2Path(p0, p1, p2, pointCount);
}

std::vector<Vec3> Bezier::Bezier3Path(const Vec3& p0, const Vec3& p1, const Vec3& p2,
                                      const Vec3& p3) {
  const float count = pointCount;
  const int n = SampleCount(count);
  std::vector<Vec3> out(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    out[static_cast<std::size_t>(i - 1)] = Bezier3(p0, p1, p2, p3, static_cast<float>(i) / count);
  return out;
}

}  // namespace game
