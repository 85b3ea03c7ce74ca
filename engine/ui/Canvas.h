#pragma once
// The root of a piece of interface. An overlay canvas covers the screen and
// its world units are screen pixels; a screen-space-camera canvas stands
// `planeDistance` in front of its camera and fills that camera's view; a
// world-space canvas is an ordinary object in the scene. For the two screen
// modes the canvas drives its own node: its rectangle is the screen (or the
// camera's viewport) in canvas units, and its transform puts that rectangle
// exactly over the screen. A canvas scaler on the same node sets how many
// pixels one canvas unit is.
//
// An overlay canvas may be kept to a portrait column of a wide screen
// (`widestAspect`). A screen-space-camera canvas without a live camera behaves
// as an overlay.
// Canvases nested under another canvas take part in their root's layout and
// drawing; their own mode and order are not used.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Node;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  COMPONENT_TYPE(Canvas)
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  /// The camera a screen-space-camera canvas stands in front of; for a
  /// world-space canvas the camera pointer presses are seen through (none: the main camera).
  Ref<Camera> worldCamera;
  /// Distance of a screen-space-camera canvas in front of its camera, in world units.
  float planeDistance = 100.0f;
  /// Canvases with a higher order are drawn over lower ones (overlays over the rest).
  int sortingOrder = 0;
  /// The widest width over height an overlay canvas covers: on a wider screen it
  /// covers a full-height column of this shape in the middle (a portrait game in
  /// a landscape window). 0 covers the whole screen.
  float widestAspect = 0.0f;

  /// The outermost enabled canvas at or above a node, or null.
  static Canvas* RootCanvasOf(const Node& node);
  /// Whether no enabled canvas lies above this one.
  bool IsRootCanvas() const;
  /// The root canvas of this one's tree (itself when it is a root).
  Canvas& RootCanvas();
  /// The same, read only.
  const Canvas& RootCanvas() const;

  /// The render mode in effect: a camera canvas without a live camera counts as an overlay.
  CanvasRenderMode EffectiveRenderMode() const;
  /// The camera screen points are seen through: none for an overlay (screen
  /// pixels are world units), the canvas camera, or for world space the
  /// configured or the main camera.
  const Camera* EventCamera() const;
  /// The part of the screen a screen-space canvas covers, in pixels.
  ViewRect PixelRect() const;
  /// Screen pixels per canvas unit (the scaler's factor; 1 without one or in world space).
  float ScaleFactor() const;
  /// Whether this canvas sets its node's rectangle and transform.
  bool DrivesLayout() const;
  /// Size of the canvas rectangle a driving canvas gives its node, in canvas units.
  Vec2 DrivenSize() const;
  /// Places a driving canvas's node over the screen for a rectangle with this pivot.
  void PlaceOverScreen(const Vec2& pivot) const;

  void Awake() override;
  /// Joins the interface layout, which lays the canvas out again, and the drawn canvases.
  void OnEnable() override;
  /// Leaves the interface layout, which lays the node out as a plain rectangle, and the drawn
  /// canvases.
  void OnDisable() override;
};

}  // namespace engine
