/*
 * Records calls instead of rendering: each frame replaces the one before, while capture paths
 * accumulate.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::DrawFrame(const RenderFrame& frame) {
  last_ = frame;
  ++framesDrawn_;
}

CaptureResult NullRenderBackend::Capture(const std::string& path) {
  captures_.push_back(path);
  return CaptureResult{path, false, {}};
}

}  // namespace engine
