/*
 * Forwards a capture request to the render service of the current engine, looked up on each call,
 * and reports only whether there was one.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::string& path,
                                      std::function<void(const CaptureResult&)> done) {
  Engine* engine = Engine::CurrentOrNull();
  RenderService* service = engine ? engine->FindService<RenderService>() : nullptr;
  // On this path `done` is dropped uncalled.
  if (!service) {
    Log::Error("screen capture to '" + path +
               "' cannot run: no render service; create the engine with its standard services");
    return false;
  }
  service->RequestCapture(path, std::move(done));
  return true;
}

}  // namespace engine
