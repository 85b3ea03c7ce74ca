#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderService::RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {}

void RenderService::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderService::RequestCapture(std::string path, CaptureDone done) {
  captures_.push_back({std::move(path), std::move(done)});
}

void RenderService::GatherFrame() {
  frame_.Clear();
  frame_.frameCount = engine_.time.FrameCount();
  frame_.screenWidth = engine_.screen.width;
  frame_.screenHeight = engine_.screen.height;
  const FrameTime time{engine_.time.DeltaTime(), engine_.time.UnscaledDeltaTime()};
  std::vector<const Camera*> cameras;
  for (const auto& root : engine_.GetScene().Roots()) {
    root->VisitDepthFirst(false, [&](const Node& node) {
      for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
          // Simulation follows the node being active; drawing also needs the renderer enabled.
          renderer->Simulate(time);
          if (renderer->Enabled()) renderer->Gather(frame_);
        } else if (auto* camera = dynamic_cast<const Camera*>(component.get())) {
          if (camera->Enabled()) cameras.push_back(camera);
        }
      }
      return true;
    });
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : cameras) {
    CameraView view;
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.pixelRect = camera->PixelRect();
    view.backgroundColor = camera->backgroundColor;
    view.cullingMask = camera->cullingMask;
    view.depth = camera->depth;
    view.orthographic = camera->orthographic;
    view.position = camera->GetNode().Position();
    frame_.cameras.push_back(view);
  }
}

void RenderService::EndOfFramePhase() {
  GatherFrame();
  backend_->DrawFrame(frame_);
  // Callbacks may ask for further captures: those wait for the next frame.
  std::vector<CaptureRequest> due;
  due.swap(captures_);
  for (CaptureRequest& request : due) {
    CaptureResult result = backend_->Capture(request.path);
    if (!result.error.empty())
      Log::Error("screen capture to '" + request.path + "' failed: " + result.error +
                 "; check that the folder exists and can be written");
    if (request.done) request.done(result);
  }
}

}  // namespace engine
