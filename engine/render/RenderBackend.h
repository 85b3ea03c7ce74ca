#pragma once
// The one seam between the engine and whatever draws: the front end (OpenGL)
// implements it, NullRenderBackend stands in headless. The render service
// calls it at the end of every frame, after the scene has settled.

#include <string>

#include "engine/render/RenderFrame.h"

namespace engine {

/// The outcome of one screen capture.
struct CaptureResult {
  std::string path;
  /// Whether a picture file was written (false headless, and on failure).
  bool written = false;
  /// What went wrong, empty on success.
  std::string error;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// Draws and presents one frame.
  virtual void DrawFrame(const RenderFrame& frame) = 0;
  /// Saves the frame just drawn as a PNG at `path` (folders must exist).
  virtual CaptureResult Capture(const std::string& path) = 0;
};

}  // namespace engine
