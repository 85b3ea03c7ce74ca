/*
 * Keeps the laid points oldest first and turns them into one line strip per frame. Simulate ages
 * and drops points, then may lay one at the node; Gather walks the list backwards, so the strip
 * runs from newest to oldest.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/RenderFrame.h"

namespace engine {

void TrailRenderer::Clear() {
  points_->clear();
}

Vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vec3(0.0f);
  return (*points_)[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Simulate(const FrameTime& frameTime) {
  std::vector<Point>& points = *points_;
  for (Point& p : points) p.age += frameTime.deltaTime;
  // Dropping comes before the `emitting` check, so a trail that has stopped emitting still runs
  // out; with `time` 5, a point goes once its age reaches 5.
  points.erase(std::remove_if(points.begin(), points.end(),
                              [this](const Point& p) { return p.age >= time; }),
               points.end());
  if (!emitting) return;
  const Vec3 here = GetNode().Position();
  // A negative distance counts as 0, which lays a point on every call, even at rest.
  const float minDistance = std::max(minVertexDistance, 0.0f);
  if (points.empty() || glm::distance(points.back().position, here) >= minDistance)
    points.push_back({here, 0.0f});
}

void TrailRenderer::Gather(RenderFrame& frame) const {
  const std::vector<Point>& points = *points_;
  // The record comes with last frame's storage; a trail too short to draw gives it back.
  LineDraw& draw = frame.AddLine();
  draw.points.clear();
  const Vec3 head = GetNode().Position();
  if (emitting) draw.points.push_back(head);
  // A point just laid lies exactly at the head, so neighbours at equal positions are merged into
  // one.
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    if (draw.points.empty() || it->position != draw.points.back())
      draw.points.push_back(it->position);
  if (draw.points.size() < 2) {
    frame.DropLastLine();
    return;
  }
  draw.loop = false;
  draw.startWidth = startWidth;
  draw.endWidth = endWidth;
  draw.colorGradient = colorGradient;
  draw.material = DrawMaterial();
  draw.layer = GetNode().Layer();
  draw.sortingOrder = sortingOrder;
}

}  // namespace engine
