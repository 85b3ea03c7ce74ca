#pragma once
// Puts the interface into each frame the render service gathers: root
// canvases in draw order (world-space and camera canvases by sorting order,
// then the overlays by sorting order), each with its pictures in hierarchy
// order, every picture with its screen corners (world corners on a
// world-space canvas), its colour with the canvas groups' alpha, the clip of
// the RectMask2Ds above it, and what it shows. Canvases and pictures join
// when enabled on an active node and leave when disabled, so no frame
// searches the scene. A steady frame allocates nothing: last frame's records
// are reused with their strings' storage. Pictures that would show nothing
// (fully faded, empty text, a fill of zero, outside every canvas) are left out.
// Labels are put into the player's language here (TextCatalog), as they are drawn.
// Particle systems on an overlay canvas (a win's burst) are marked with it, so
// they are drawn over the screen with its pictures rather than in a camera's view.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ServedList.h"
#include "engine/render/FrameContributor.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Graphic;
class RenderService;
class TextCatalog;

class InterfaceGatherer : public FrameContributor {
 public:
  /// A gatherer for `engine`'s scene; what is enabled there now joins at once.
  explicit InterfaceGatherer(Engine& engine);
  ~InterfaceGatherer() override;
  InterfaceGatherer(const InterfaceGatherer&) = delete;
  InterfaceGatherer& operator=(const InterfaceGatherer&) = delete;

  /// Joins the engine's render service when there is one and it has not yet.
  void JoinRenderService();

  /// A canvas enabled on an active node.
  void AddCanvas(Canvas& canvas) { canvases_.Add(canvas); }
  /// A canvas disabled or deactivated.
  void RemoveCanvas(Canvas& canvas) { canvases_.Remove(canvas); }
  /// A picture enabled on an active node.
  void AddGraphic(Graphic& graphic) { graphics_.Add(graphic); }
  /// A picture disabled or deactivated.
  void RemoveGraphic(Graphic& graphic) { graphics_.Remove(graphic); }
  /// Pictures served.
  std::size_t GraphicCount() const { return graphics_.Size(); }

  void Reclaim(RenderFrame& frame) override;
  void ContributeTo(RenderFrame& frame, const std::vector<const Camera*>& cameras) override;
  void RenderServiceGone() override { service_ = nullptr; }

 private:
  /// One picture's record in its draw colour; `camera` is the root canvas's event camera.
  void Gather(const Graphic& graphic, const Color& drawColor, const Canvas& root,
              const Camera* camera, UiGraphicDraw& out) const;
  // Marks the particle systems that sit on an overlay canvas with that canvas.
  void PlaceOverlayParticles(RenderFrame& frame, std::size_t firstCanvas) const;

  Engine& engine_;
  RenderService* service_ = nullptr;
  ServedList<Canvas> canvases_;
  ServedList<Graphic> graphics_;
  // Kept between frames for their storage.
  std::vector<const Canvas*> canvasOrder_;
  std::vector<std::pair<const Graphic*, const Canvas*>> graphicRoots_;
  std::vector<UiGraphicDraw> pool_;
  // The language labels are shown in this frame (null: as written), and a rich text's
  // translation before its markup is read.
  const TextCatalog* catalog_ = nullptr;
  mutable std::string translated_;
};

}  // namespace engine
