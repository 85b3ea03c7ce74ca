/*
 * Keeps the lists of enabled renderers and cameras and, once per frame, turns them into the
 * RenderFrame that the backend draws. EndOfFramePhase drives it: GatherFrame refills the one
 * reused frame, the backend draws it, and queued captures are then served from that picture.
 * Contributors take part twice in a gather, before the old records are cleared and after the new
 * cameras are in place.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameContributor.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderService::RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {
  // A service added late, or one replacing another, takes over what is enabled now.
  for (Renderer* renderer : engine.GetScene().FindComponents<Renderer>())
    if (renderer->IsActiveAndEnabled()) renderers_.Add(*renderer);
  for (Camera* camera : engine.GetScene().FindComponents<Camera>())
    if (camera->IsActiveAndEnabled()) cameras_.Add(*camera);
}

void RenderService::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // A null backend is replaced here too, so Backend() can always dereference. Captures still
  // queued go to the new backend.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderService::RequestCapture(std::string path, CaptureDone done) {
  captures_.push_back({std::move(path), std::move(done)});
}

const std::vector<Camera*>& RenderService::Cameras() {
  return cameras_.InHierarchyOrder(engine_.GetScene().HierarchyRevision());
}

void RenderService::GatherFrame() {
  // Reclaim must come before Clear, while last frame's records are still in their lists.
  for (FrameContributor* contributor : contributors_) contributor->Reclaim(frame_);
  frame_.Clear();
  frame_.frameCount = engine_.time.FrameCount();
  frame_.screenWidth = engine_.screen.width;
  frame_.screenHeight = engine_.screen.height;
  // Both the scaled and the real step are passed, since a particle system may run on unscaled
  // time.
  const FrameTime time{engine_.time.DeltaTime(), engine_.time.UnscaledDeltaTime()};
  const std::uint64_t revision = engine_.GetScene().HierarchyRevision();
  // Simulating and gathering run no game code, so the list cannot change under the loop.
  for (Renderer* renderer : renderers_.InHierarchyOrder(revision)) {
    // Each renderer is simulated just before it is gathered, so the frame shows its state after
    // this step.
    renderer->Simulate(time);
    renderer->Gather(frame_);
  }
  // Depth order, hierarchy order among equal depths: an insertion sort is
  // stable and needs no buffer, and a scene has a handful of cameras.
  cameraOrder_.clear();
  for (const Camera* camera : cameras_.InHierarchyOrder(revision)) {
    // Walks back only past strictly greater depths. With depths 0, 1, 0 the third camera passes
    // the 1 and stops behind the first 0, giving 0, 0, 1 with the equal pair still in hierarchy
    // order.
    auto at = cameraOrder_.end();
    while (at != cameraOrder_.begin() && camera->depth < (*(at - 1))->depth) --at;
    cameraOrder_.insert(at, camera);
  }
  // Views are pushed in cameraOrder_ order, so an index into one list also fits the other.
  for (const Camera* camera : cameraOrder_) {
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
  for (FrameContributor* contributor : contributors_)
    contributor->ContributeTo(frame_, cameraOrder_);
}

RenderService::~RenderService() {
  // Contributors are not owned and may outlive the service. RenderServiceGone must not add or
  // remove contributors, as that would change the list under this loop.
  for (FrameContributor* contributor : contributors_) contributor->RenderServiceGone();
}

void RenderService::AddContributor(FrameContributor& contributor) {
  // Adding one twice has no effect, so its records appear once per frame.
  if (std::find(contributors_.begin(), contributors_.end(), &contributor) == contributors_.end())
    contributors_.push_back(&contributor);
}

void RenderService::RemoveContributor(FrameContributor& contributor) {
  std::erase(contributors_, &contributor);
}

void RenderService::EndOfFramePhase() {
  GatherFrame();
  backend_->DrawFrame(frame_);
  if (captures_.empty()) return;
  // Callbacks may ask for further captures: those wait for the next frame.
  dueCaptures_.swap(captures_);
  // Were A's callback to request C while A and B are due, C would land in captures_, leaving this
  // loop's list untouched.
  for (CaptureRequest& request : dueCaptures_) {
    CaptureResult result = backend_->Capture(request.path);
    // Failures are logged even when no callback was given; an empty error logs nothing, even if no
    // file was written.
    if (!result.error.empty())
      Log::Error("screen capture to '" + request.path + "' failed: " + result.error +
                 "; check that the folder exists and can be written");
    if (request.done) request.done(result);
  }
  // Must be emptied before the next swap, or served requests would return to the queue.
  dueCaptures_.clear();
}

}  // namespace engine
