/*
 * Edits a list of points and, on each gather, copies it into a line record of the frame with the
 * widths, gradient and draw settings. The record holds its own world-space points, so a node-space
 * list is converted there and the renderer's list stays as it was set.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/RenderFrame.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the list.
  positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count), Vec3(0.0f));
}

void LineRenderer::SetPositions(std::span<const Vec3> points) {
  positions.assign(points.begin(), points.end());
}

void LineRenderer::SetPosition(int index, const Vec3& point) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer on '" + GetNode().Path() + "': point " + std::to_string(index) +
               " is outside its " + std::to_string(PositionCount()) +
               " points; call SetPositionCount first");
    return;
  }
  positions[static_cast<std::size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vec3(0.0f);
  return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
  // Colour keys ignore their alpha, so each end's opacity needs an alpha key.
  colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void LineRenderer::Gather(RenderFrame& frame) const {
  // A strip needs two points; returning before AddLine keeps an empty record out of the frame.
  if (positions.size() < 2) return;
  // The record comes with last frame's storage: assigning reuses it.
  LineDraw& draw = frame.AddLine();
  draw.points.assign(positions.begin(), positions.end());
  if (!useWorldSpace) {
    const Mat4 m = GetNode().LocalToWorldMatrix();
    // w = 1 lets the matrix's translation apply.
    for (Vec3& p : draw.points) p = Vec3(m * Vec4(p, 1.0f));
  }
  draw.startWidth = startWidth;
  draw.endWidth = endWidth;
  draw.colorGradient = colorGradient;
  draw.loop = loop;
  draw.material = DrawMaterial();
  draw.layer = GetNode().Layer();
  draw.sortingOrder = sortingOrder;
}

}  // namespace engine
