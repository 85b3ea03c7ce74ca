#pragma once
// Hands each frame to the render backend. At the end of every frame (after the
// destroy queue is flushed) it walks the active nodes of the scene in
// hierarchy order, advances simulated renderers (particles, trails), gathers
// the cameras and every enabled renderer into a RenderFrame, gives that to the
// backend, then serves the screen captures asked for during the frame.
// Without a backend of its own it uses NullRenderBackend (headless).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Engine;

class RenderService : public EngineService {
 public:
  using CaptureDone = std::function<void(const CaptureResult&)>;

  /// A service for `engine`; a null backend means NullRenderBackend.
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
  std::vector<CaptureRequest> captures_;
};

}  // namespace engine
