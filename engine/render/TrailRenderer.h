#pragma once
// A ribbon left behind a moving node: while `emitting`, the node's world
// position is recorded whenever it has moved `minVertexDistance`, and each
// point fades out `time` seconds after it was laid. The ribbon runs from the
// node (gradient and width at 0, the head) to the oldest point (1, the tail).
// The points are simulated headless by the render service, in scaled time.

#include <vector>

#include "engine/core/ResetOnCopy.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  COMPONENT_TYPE(TrailRenderer)
 public:
  /// Seconds a point lives.
  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Gradient colorGradient;
  /// Smallest move that lays a new point.
  float minVertexDistance = 0.1f;
  /// Whether new points are laid; points already laid still fade out.
  bool emitting = true;

  /// Drops every point laid so far.
  void Clear();
  /// Number of laid points still alive (the node's own position not counted).
  int PositionCount() const { return static_cast<int>(points_->size()); }
  /// A laid point, oldest first; zero outside the list.
  Vec3 GetPosition(int index) const;

  void OnDisable() override { Clear(); }
  /// Ages and drops points, lays a new one when the node has moved.
  void Simulate(const FrameTime& frameTime) override;
  /// One strip in world space, head first.
  void Gather(RenderFrame& frame) const override;

 private:
  struct Point {
    Vec3 position;
    float age = 0.0f;
  };
  ResetOnCopy<std::vector<Point>> points_;
};

}  // namespace engine
