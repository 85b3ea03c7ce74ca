#pragma once
// A strip through a list of points (the cables between plugs and devices),
// `startWidth` at the first point narrowing or widening to `endWidth` at the
// last, coloured along its length by `colorGradient` (0 = first point).
// Points are world positions unless useWorldSpace is false, in which case they
// are in the node's own space.

#include <span>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  COMPONENT_TYPE(LineRenderer)
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;
  bool useWorldSpace = true;
  /// Joins the last point back to the first.
  bool loop = false;

  /// Number of points.
  int PositionCount() const { return static_cast<int>(positions.size()); }
  /// Grows (with zero points) or cuts the point list to `count` points.
  void SetPositionCount(int count);
  /// Replaces the points; the count becomes theirs.
  void SetPositions(std::span<const Vec3> points);
  /// Sets one point; indices outside the list are refused with a log line.
  void SetPosition(int index, const Vec3& point);
  /// One point, or zero outside the list.
  Vec3 GetPosition(int index) const;
  /// The colour at the first point.
  Color StartColor() const { return colorGradient.Evaluate(0.0f); }
  /// The colour at the last point.
  Color EndColor() const { return colorGradient.Evaluate(1.0f); }
  /// Colours the line with a plain two-key gradient from `start` to `end`.
  void SetColors(const Color& start, const Color& end);

  /// One strip in world space.
  void Gather(RenderFrame& frame) const override;
};

}  // namespace engine
