/*
 * Walks the points of a line twice: once to measure its length, once to emit a vertex pair per
 * point, offset sideways at right angles to both the line and the direction to the eye. The
 * distance walked so far drives width, colour and texture u.
 */
#include "app/gl/RibbonBuilder.h"

#include <cmath>

namespace app {

namespace {

// Vectors too short to have a usable direction give the fallback instead of a division by nearly
// zero.
engine::Vec3 SafeNormalize(const engine::Vec3& v, const engine::Vec3& fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

}  // namespace

void RibbonBuilder::Build(const engine::LineDraw& line, const RibbonView& view, float widthScale,
                          std::vector<SpriteVertex>& out) {
  out.clear();
  const std::size_t count = line.points.size();
  if (count < 2) return;
  // A loop visits its first point again as an extra last one; `point` wraps the index, so with 4
  // points, i = 4 reads point 0.
  const std::size_t total = line.loop ? count + 1 : count;
  const auto point = [&](std::size_t i) { return line.points[i % count]; };

  float length = 0.0f;
  for (std::size_t i = 1; i < total; ++i) length += glm::length(point(i) - point(i - 1));

  float along = 0.0f;
  engine::Vec3 side(1.0f, 0.0f, 0.0f);
  for (std::size_t i = 0; i < total; ++i) {
    if (i > 0) along += glm::length(point(i) - point(i - 1));
    const bool closedEnd = line.loop && (i == 0 || i == total - 1);
    // Both ends of a loop take their tangent from the last point to the second, so the two pairs
    // meet without a gap at the seam. An open line's ends use their single neighbour, inner points
    // the two around them.
    const engine::Vec3 before = closedEnd ? point(count - 1) : point(i == 0 ? 0 : i - 1);
    const engine::Vec3 after = closedEnd ? point(1) : point(i + 1 < total ? i + 1 : i);
    const engine::Vec3 tangent = SafeNormalize(after - before, engine::Vec3(1, 0, 0));
    const engine::Vec3 toEye =
        view.orthographic ? -view.cameraForward
                          : SafeNormalize(view.cameraPosition - point(i), -view.cameraForward);
    // Keep the previous side where the line runs straight at the camera.
    side = SafeNormalize(glm::cross(tangent, toEye), side);
    // A line whose points all coincide has no length; it takes the start width and colour.
    const float t = length > 0.0f ? along / length : 0.0f;
    const float width = (line.startWidth + (line.endWidth - line.startWidth) * t) * widthScale;
    const engine::Color color = line.colorGradient.Evaluate(t);
    const float u = width > 0.0f ? along / width : 0.0f;
    out.push_back(SpriteVertex{point(i) + side * (width * 0.5f), {u, 0.0f}, color});
    out.push_back(SpriteVertex{point(i) - side * (width * 0.5f), {u, 1.0f}, color});
  }
}

}  // namespace app
