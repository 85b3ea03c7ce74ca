#pragma once
// Something other than the renderers that puts records into each frame: the
// interface adds its canvases and pictures this way, so the render service
// needs to know nothing of widgets. A contributor joins a render service and
// hears when that service goes away first.

#include <vector>

namespace engine {

class Camera;
struct RenderFrame;

class FrameContributor {
 public:
  virtual ~FrameContributor() = default;
  /// Takes back last frame's records before the frame is emptied, to reuse their storage.
  virtual void Reclaim(RenderFrame& /*frame*/) {}
  /// Adds this frame's records; `cameras` are the frame's cameras in draw order.
  virtual void ContributeTo(RenderFrame& frame, const std::vector<const Camera*>& cameras) = 0;
  /// The render service this contributes to is going away.
  virtual void RenderServiceGone() = 0;
};

}  // namespace engine
