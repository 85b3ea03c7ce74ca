#pragma once
// Hands each frame to the render backend. Renderers and cameras join the
// service when they are enabled on an active node and leave when disabled, so
// the frame never searches the scene for them. At the end of every frame
// (after the destroy queue is flushed) it advances the simulated renderers
// (particles, trails) and gathers the cameras and renderers in hierarchy
// order into a RenderFrame, gives that to the backend, then serves the screen
// captures asked for during the frame. Contributors (the interface) add their
// records after the cameras. A steady frame of meshes and cameras allocates
// nothing. Without a backend of its own it uses
// NullRenderBackend (headless).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/ServedList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Engine;
class FrameContributor;
class Renderer;

class RenderService : public EngineService {
 public:
  using CaptureDone = std::function<void(const CaptureResult&)>;

  /// A service for `engine`; a null backend means NullRenderBackend. Renderers
  /// and cameras already enabled in the engine's scene join at once.
  explicit RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);

  /// Replaces the backend (the front end installs its own at start-up).
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  /// The backend in use.
  RenderBackend& Backend() const { return *backend_; }

  /// Asks for the screen to be saved at `path` once this frame is drawn;
  /// `done` hears the outcome.
  void RequestCapture(std::string path, CaptureDone done = {});
  /// Captures asked for and not yet served.
  std::size_t PendingCaptures() const { return captures_.size(); }

  /// The frame handed to the backend last.
  const RenderFrame& LastFrame() const { return frame_; }

  /// A renderer enabled on an active node starts being drawn (Renderer::OnEnable).
  void AddRenderer(Renderer& renderer) { renderers_.Add(renderer); }
  /// A renderer disabled or deactivated stops being drawn (Renderer::OnDisable).
  void RemoveRenderer(Renderer& renderer) { renderers_.Remove(renderer); }
  /// A camera enabled on an active node starts drawing (Camera::OnEnable).
  void AddCamera(Camera& camera) { cameras_.Add(camera); }
  /// A camera disabled or deactivated stops drawing (Camera::OnDisable).
  void RemoveCamera(Camera& camera) { cameras_.Remove(camera); }
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  /// Adds records to every frame from now on (kept until removed or the service goes).
  void AddContributor(FrameContributor& contributor);
  /// Stops a contributor's records.
  void RemoveContributor(FrameContributor& contributor);

  /// Renderers the frame draws.
  std::size_t RendererCount() const { return renderers_.Size(); }
  /// Cameras the frame draws with.
  std::size_t CameraCount() const { return cameras_.Size(); }
  /// Those cameras in hierarchy order (every enabled camera on an active node).
  const std::vector<Camera*>& Cameras();

  /// Simulates, gathers and draws the frame, then serves captures.
  void EndOfFramePhase() override;

 private:
  struct CaptureRequest {
    std::string path;
    CaptureDone done;
  };
  void GatherFrame();

  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_;
  RenderFrame frame_;
  ServedList<Renderer> renderers_;
  ServedList<Camera> cameras_;
  std::vector<const Camera*> cameraOrder_;  // kept between frames for its storage
  std::vector<FrameContributor*> contributors_;
  std::vector<CaptureRequest> captures_;
  std::vector<CaptureRequest> dueCaptures_;
};

}  // namespace engine
