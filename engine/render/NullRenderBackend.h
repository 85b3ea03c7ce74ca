#pragma once
// The headless render backend: draws nothing, writes no file, and keeps what
// it was handed (the last frame, a frame count, the capture paths) so tests
// and the headless runner can see what would have been shown.

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  /// Keeps a copy of the frame.
  void DrawFrame(const RenderFrame& frame) override;
  /// Records the path; reports success without writing anything.
  CaptureResult Capture(const std::string& path) override;

  /// The frame last handed over.
  const RenderFrame& LastFrame() const { return last_; }
  /// Number of frames handed over.
  int FramesDrawn() const { return framesDrawn_; }
  /// Every capture path asked for, in order.
  const std::vector<std::string>& Captures() const { return captures_; }

 private:
  RenderFrame last_;
  int framesDrawn_ = 0;
  std::vector<std::string> captures_;
};

}  // namespace engine
