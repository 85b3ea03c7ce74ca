#pragma once
// Saving the screen to a picture file from game code (developer screenshots):
// the request is served by the running engine's RenderService once the
// current frame has been drawn.

#include <functional>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class ScreenCapture {
 public:
  /// Saves the screen as a PNG at `path` at the end of this frame; false (with
  /// an error line in the log) when no engine or render service runs.
  static bool CaptureScreenshot(const std::string& path,
                                std::function<void(const CaptureResult&)> done = {});
};

}  // namespace engine
