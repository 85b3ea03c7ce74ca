/*
 * Finds the canvas that governs a node, works out which pixels it covers and at what scale, and
 * moves its node over them. PixelRect and ScaleFactor feed both DrivenSize and PlaceOverScreen, so
 * the rectangle's size and the node's scale must come from the same values to cover the screen
 * exactly. Enabling and disabling enter and remove the canvas in the layout and the gatherer.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InterfaceGatherer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

Vec2 ScreenSize() {
  const Engine* engine = Engine::CurrentOrNull();
  if (!engine) return Vec2(1080.0f, 1920.0f);
  return Vec2(static_cast<float>(engine->screen.width), static_cast<float>(engine->screen.height));
}

}  // namespace

Canvas* Canvas::RootCanvasOf(const Node& node) {
  // Each enabled canvas met on the way up replaces the one before, so the last one kept is the
  // outermost.
  Canvas* root = nullptr;
  for (const Node* n = &node; n; n = n->Parent())
    if (Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) root = c;
  return root;
}

bool Canvas::IsRootCanvas() const {
  // The walk starts at the parent, so the canvas's own enabled state plays no part.
  for (const Node* n = GetNode().Parent(); n; n = n->Parent())
    if (const Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) return false;
  return true;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = RootCanvasOf(GetNode());
  // The lookup finds nothing when this canvas is disabled and no enabled one lies above it.
  return root ? *root : *this;
}

const Canvas& Canvas::RootCanvas() const {
  return const_cast<Canvas*>(this)->RootCanvas();
}

CanvasRenderMode Canvas::EffectiveRenderMode() const {
  // PixelRect and PlaceOverScreen dereference worldCamera without a test of their own and rely on
  // this fallback.
  if (renderMode == CanvasRenderMode::ScreenSpaceCamera && !worldCamera)
    return CanvasRenderMode::ScreenSpaceOverlay;
  return renderMode;
}

const Camera* Canvas::EventCamera() const {
  switch (EffectiveRenderMode()) {
    case CanvasRenderMode::ScreenSpaceOverlay:
      return nullptr;
    case CanvasRenderMode::ScreenSpaceCamera:
      return worldCamera.Get();
    case CanvasRenderMode::WorldSpace:
      return worldCamera ? worldCamera.Get() : Camera::Main();
  }
  return nullptr;
}

ViewRect Canvas::PixelRect() const {
  if (EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera) return worldCamera->PixelRect();
  const Vec2 size = ScreenSize();
  if (widestAspect <= 0.0f || size.y <= 0.0f || size.x <= widestAspect * size.y)
    return ViewRect{0.0f, 0.0f, size.x, size.y};
  // A wider screen keeps the interface in a full-height column in the middle.
  const float width = widestAspect * size.y;
  // With widestAspect 0.5625 a 1920 by 1080 screen gives a column 607.5 wide starting at x 656.25.
  return ViewRect{(size.x - width) * 0.5f, 0.0f, width, size.y};
}

float Canvas::ScaleFactor() const {
  if (EffectiveRenderMode() == CanvasRenderMode::WorldSpace) return 1.0f;
  const CanvasScaler* scaler = GetNode().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1.0f;
  // The scaler sees the covered part, not the whole screen: the 607.5 by 1080 column against a
  // 1080 by 1920 reference gives about 0.5625, so DrivenSize is again about 1080 by 1920.
  const ViewRect r = PixelRect();
  return scaler->ScaleFactorFor(Vec2(r.width, r.height));
}

bool Canvas::DrivesLayout() const {
  return Enabled() && renderMode != CanvasRenderMode::WorldSpace && IsRootCanvas();
}

Vec2 Canvas::DrivenSize() const {
  const ViewRect r = PixelRect();
  return Vec2(r.width, r.height) / ScaleFactor();
}

void Canvas::PlaceOverScreen(const Vec2& pivot) const {
  Node& node = GetNode();
  const ViewRect r = PixelRect();
  const float scale = ScaleFactor();
  const Vec3 pivotOnScreen(r.x + pivot.x * r.width, r.y + pivot.y * r.height, 0.0f);
  Vec3 worldScale(scale);
  if (EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera) {
    const Camera& camera = *worldCamera;
    node.SetPosition(
        camera.ScreenToWorldPoint(Vec3(pivotOnScreen.x, pivotOnScreen.y, planeDistance)));
    node.SetRotation(camera.GetNode().Rotation());
    // World units per pixel on the canvas plane.
    const float viewHeight =
        camera.orthographic
            ? 2.0f * camera.OrthographicHalfHeight()
            : 2.0f * planeDistance * std::tan(camera.fieldOfView * kDegToRad * 0.5f);
    // A perspective camera with a 60 degree field of view sees about 115.5 units of height at
    // distance 100, or about 0.06 units per pixel on a 1920 pixel viewport.
    const float perPixel = r.height > 0.0f ? viewHeight / r.height : 1.0f;
    worldScale = Vec3(scale * perPixel);
  } else {
    node.SetPosition(pivotOnScreen);
    node.SetRotation(QuatIdentity());
  }
  const Vec3 parentScale = node.Parent() ? node.Parent()->LossyScale() : Vec3(1.0f);
  // Dividing by the parent's scale cancels it: a wanted scale of 2 under a parent scaled by 4
  // becomes 0.5. A zero parent scale leaves the value undivided.
  const auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
  node.SetLocalScale(Vec3(safeDiv(worldScale.x, parentScale.x),
                          safeDiv(worldScale.y, parentScale.y),
                          safeDiv(worldScale.z, parentScale.z)));
}

void Canvas::Awake() {
  RectTransform::Require(GetNode());
}

void Canvas::OnEnable() {
  if (UiLayout* layout = UiEventSystem::LayoutOf(*this)) layout->AddCanvas(*this);
  // A canvas enabled before the gatherer exists is picked up by the gatherer's constructor
  // instead.
  if (InterfaceGatherer* gatherer = UiEventSystem::GathererOf(*this)) gatherer->AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (UiLayout* layout = UiEventSystem::LayoutOf(*this)) layout->RemoveCanvas(*this);
  if (InterfaceGatherer* gatherer = UiEventSystem::GathererOf(*this)) gatherer->RemoveCanvas(*this);
}

}  // namespace engine
