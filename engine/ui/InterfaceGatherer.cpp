/*
 * Turns the enabled canvases and pictures into draw records for the renderer. ContributeTo orders
 * the root canvases, pairs each picture with its root and has Gather fill one record per visible
 * picture, so that each canvas record names one unbroken range of picture records. Particle
 * systems under overlays are then linked to their canvas record, which relies on the canvas order
 * built just before. Reclaim comes ahead of this and hands back old records so their storage can
 * be used again.
 */
#include "engine/ui/InterfaceGatherer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/text/TextCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"

namespace engine {

InterfaceGatherer::InterfaceGatherer(Engine& engine) : engine_(engine) {
  // Canvases and pictures enabled before this object existed had no gatherer to join, so they are
  // collected here.
  for (Canvas* canvas : engine.GetScene().FindComponents<Canvas>())
    if (canvas->IsActiveAndEnabled()) canvases_.Add(*canvas);
  for (Graphic* graphic : engine.GetScene().FindComponents<Graphic>())
    if (graphic->IsActiveAndEnabled()) graphics_.Add(*graphic);
}

InterfaceGatherer::~InterfaceGatherer() {
  // The service holds a reference to this object and must drop it before the object goes away.
  if (service_) service_->RemoveContributor(*this);
}

void InterfaceGatherer::JoinRenderService() {
  // Repeated calls register only once, and a call made before the service exists leaves the way
  // open for a later one.
  if (service_) return;
  service_ = engine_.FindService<RenderService>();
  if (service_) service_->AddContributor(*this);
}

namespace {

// Canvases in the scene's camera views come before the overlays laid over everything.
int CanvasRank(const Canvas& canvas) {
  return canvas.EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
}

bool DrawsBefore(const Canvas& a, const Canvas& b) {
  if (CanvasRank(a) != CanvasRank(b)) return CanvasRank(a) < CanvasRank(b);
  // Strictly less, so equal canvases do not come before each other and the insertion in
  // ContributeTo keeps their order.
  return a.sortingOrder < b.sortingOrder;
}

// Whether a picture drawn in this colour would put any pixel on screen; checked
// before a record is taken.
bool ShowsAnything(const Graphic& graphic, const Color& drawColor) {
  if (!graphic.GetRectTransform() || drawColor.a <= 0.0f) return false;
  if (const auto* image = ComponentCast<const Image>(&graphic))
    return !(image->type == Image::Type::Filled && image->FillAmount() <= 0.0f);
  const auto* label = ComponentCast<const TextGraphic>(&graphic);
  // An empty label still counts while it shows a caret, as a focused empty input field does.
  // Pictures that are neither image nor text are refused, which Gather's cast to TextGraphic
  // depends on.
  return label && (!label->text.empty() || label->caret >= 0);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.Min(), b.Min());
  // Raising the upper corner to at least the lower one makes rectangles that do not meet give an
  // empty result, not a negative size: spans 0 to 10 and 20 to 30 give 20 to 20.
  const Vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
  return Rect::MinMax(lo, hi);
}

ViewRect ToViewRect(const Rect& r) {
  return ViewRect{r.x, r.y, r.width, r.height};
}

CanvasDrawMode DrawModeOf(CanvasRenderMode mode) {
  switch (mode) {
    case CanvasRenderMode::ScreenSpaceOverlay:
      return CanvasDrawMode::ScreenSpaceOverlay;
    case CanvasRenderMode::ScreenSpaceCamera:
      return CanvasDrawMode::ScreenSpaceCamera;
    case CanvasRenderMode::WorldSpace:
      return CanvasDrawMode::WorldSpace;
  }
  return CanvasDrawMode::ScreenSpaceOverlay;
}

UiImageType ImageTypeOf(Image::Type type) {
  switch (type) {
    case Image::Type::Simple:
      return UiImageType::Simple;
    case Image::Type::Sliced:
      return UiImageType::Sliced;
    case Image::Type::Filled:
      return UiImageType::Filled;
  }
  return UiImageType::Simple;
}

UiFillMethod FillMethodOf(Image::FillMethod method) {
  switch (method) {
    case Image::FillMethod::Horizontal:
      return UiFillMethod::Horizontal;
    case Image::FillMethod::Vertical:
      return UiFillMethod::Vertical;
    case Image::FillMethod::Radial360:
      return UiFillMethod::Radial360;
  }
  return UiFillMethod::Horizontal;
}

}  // namespace

// ContributeTo leaves the pool empty, so the swap also gives the frame an empty list that keeps
// its capacity.
void InterfaceGatherer::Reclaim(RenderFrame& frame) {
  // Last frame's records keep their strings' storage for this one.
  pool_.swap(frame.graphics);
}

void InterfaceGatherer::ContributeTo(RenderFrame& frame,
                                     const std::vector<const Camera*>& cameras) {
  const std::uint64_t revision = engine_.GetScene().HierarchyRevision();
  catalog_ = engine_.FindService<TextCatalog>();
  // An empty catalog is treated as no catalog, so labels are then drawn as written.
  if (catalog_ && catalog_->Empty()) catalog_ = nullptr;
  // Root canvases in draw order; insertion keeps hierarchy order among equals.
  canvasOrder_.clear();
  for (const Canvas* canvas : canvases_.InHierarchyOrder(revision)) {
    if (!canvas->IsRootCanvas()) continue;
    // Sorting orders 5, 0, 0 within one rank end up as the first 0, the second 0, then 5: the last
    // canvas moves ahead of 5 but stops behind its equal.
    auto at = canvasOrder_.end();
    while (at != canvasOrder_.begin() && DrawsBefore(*canvas, **(at - 1))) --at;
    canvasOrder_.insert(at, canvas);
  }
  // Roots are looked up once per picture here, not once per canvas below. Pictures with no enabled
  // canvas at or above them drop out, and those under a nested canvas go to its root.
  graphicRoots_.clear();
  for (const Graphic* graphic : graphics_.InHierarchyOrder(revision))
    if (const Canvas* root = Canvas::RootCanvasOf(graphic->GetNode()))
      graphicRoots_.emplace_back(graphic, root);

  std::size_t reused = 0;
  // The frame may already hold canvases, so this offset turns a position in canvasOrder_ into an
  // index in the frame.
  const std::size_t firstCanvas = frame.canvases.size();
  for (const Canvas* canvas : canvasOrder_) {
    CanvasDraw draw;
    draw.renderMode = DrawModeOf(canvas->EffectiveRenderMode());
    draw.sortingOrder = canvas->sortingOrder;
    draw.planeDistance = canvas->planeDistance;
    draw.layer = canvas->GetNode().Layer();
    if (draw.renderMode == CanvasDrawMode::ScreenSpaceCamera)
      for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i] == canvas->worldCamera.Get()) draw.cameraIndex = static_cast<int>(i);
    // One camera serves the whole canvas (finding the main one is not free).
    const Camera* camera = canvas->EventCamera();
    // The range stays unbroken because all of this canvas's pictures are appended before the next
    // canvas starts.
    draw.firstGraphic = frame.graphics.size();
    // A scene has a handful of canvases, so one pass over the pictures per canvas is cheap.
    for (const auto& [graphic, root] : graphicRoots_) {
      if (root != canvas) continue;
      // The colour walks the canvas groups above the picture; once is enough.
      const Color drawColor = graphic->DrawColor();
      if (!ShowsAnything(*graphic, drawColor)) continue;
      if (reused < pool_.size())
        frame.graphics.push_back(std::move(pool_[reused++]));
      else
        frame.graphics.emplace_back();
      // A reused record still carries an earlier picture's values, so Gather must set every field
      // that matters for the kind it writes; fields of the other kind may be stale.
      Gather(*graphic, drawColor, *canvas, camera, frame.graphics.back());
    }
    draw.graphicCount = frame.graphics.size() - draw.firstGraphic;
    frame.canvases.push_back(draw);
  }
  // Drops the moved-from records and any left over when fewer pictures are shown than before.
  pool_.clear();
  PlaceOverlayParticles(frame, firstCanvas);
}

void InterfaceGatherer::PlaceOverlayParticles(RenderFrame& frame, std::size_t firstCanvas) const {
  // Only live systems are in the frame, a handful at most, so the walk up each one's parents
  // is cheap; an overlay's particles have screen pixels for world points and no camera shows them.
  for (ParticleDraw& system : frame.particles) {
    // Reset first, so a system that is not under an overlay keeps -1.
    system.overlayCanvas = -1;
    const Canvas* root = system.node ? Canvas::RootCanvasOf(*system.node) : nullptr;
    if (!root || root->EffectiveRenderMode() != CanvasRenderMode::ScreenSpaceOverlay) continue;
    // Each entry of canvasOrder_ produced exactly one canvas record, in the same order, so
    // position i is record firstCanvas + i. Skipping a canvas in ContributeTo would break this.
    for (std::size_t i = 0; i < canvasOrder_.size(); ++i)
      if (canvasOrder_[i] == root) system.overlayCanvas = static_cast<int>(firstCanvas + i);
  }
}

void InterfaceGatherer::Gather(const Graphic& graphic, const Color& drawColor, const Canvas& root,
                               const Camera* camera, UiGraphicDraw& out) const {
  // ShowsAnything has already refused pictures without a rectangle transform, so there is no null
  // test here.
  const RectTransform* rect = graphic.GetRectTransform();
  out.color = drawColor;
  Rect local;
  const std::array<Vec3, 4> world = rect->GetWorldCorners(local);
  const bool worldSpace = root.EffectiveRenderMode() == CanvasRenderMode::WorldSpace;
  Vec2 lo(INFINITY);
  Vec2 hi(-INFINITY);
  const std::array<Vec2, 4> screen = UiSpace::WorldToScreenPoints(camera, world);
  // The bounds take in all four corners because a rotated picture has no fixed lowest or highest
  // one. World-space pictures keep their world corners, while the others are stored in screen
  // pixels at depth 0.
  for (std::size_t i = 0; i < world.size(); ++i) {
    lo = glm::min(lo, screen[i]);
    hi = glm::max(hi, screen[i]);
    out.corners[i] = worldSpace ? world[i] : Vec3(screen[i], 0.0f);
  }
  out.worldSpace = worldSpace;
  out.screenRect = ToViewRect(Rect::MinMax(lo, hi));
  out.size = local.Size();
  const float across = glm::length(out.corners[3] - out.corners[0]);
  const float up = glm::length(out.corners[1] - out.corners[0]);
  // Length of one canvas unit in the space of the corners: a picture 200 units wide whose edge
  // spans 100 pixels gives 0.5. Height stands in when the width is zero, and 1 when both are,
  // which avoids dividing by zero.
  out.unitScale = local.width > 0.0f    ? across / local.width
                  : local.height > 0.0f ? up / local.height
                                        : 1.0f;
  out.layer = graphic.GetNode().Layer();

  out.clipped = false;
  Rect clipRect;
  // Stopping at the root's parent lets a mask on the root canvas itself still clip; for a root
  // without a parent this is null and the walk ends at the top.
  const Node* stop = root.GetNode().Parent();
  for (const Node* n = &graphic.GetNode(); n != stop; n = n->Parent()) {
    const RectMask2D* mask = n->GetComponent<RectMask2D>();
    if (!mask || !mask->Enabled()) continue;
    const RectTransform* maskRect = RectTransform::Of(*n);
    if (!maskRect) continue;
    const Rect clip = UiSpace::RectToScreen(*maskRect);
    // The first mask sets the clip and each further one can only narrow it, so nested masks show
    // just their common part. The rectangle has meaning only when clipped is set.
    clipRect = out.clipped ? Intersect(clipRect, clip) : clip;
    out.clipped = true;
  }
  out.clipRect = ToViewRect(clipRect);

  // Cleared for every kind, since a reused record may hold the runs of an earlier rich text.
  out.runs.clear();
  if (const auto* image = ComponentCast<const Image>(&graphic)) {
    out.kind = UiGraphicKind::Image;
    if (const Sprite* sprite = image->sprite.get()) {
      // Assigning into the existing string lets a reused record keep its storage.
      out.textureName.assign(sprite->textureName);
      out.spriteOffset = sprite->pixelOffset;
      out.spriteSize = sprite->pixelSize;
      out.spriteBorder = sprite->border;
    } else {
      out.textureName.clear();
      out.spriteOffset = out.spriteSize = Vec2(0.0f);
      out.spriteBorder = Vec4(0.0f);
    }
    out.imageType = ImageTypeOf(image->type);
    out.fillMethod = FillMethodOf(image->fillMethod);
    out.fillAmount = image->FillAmount();
    out.fillOrigin = image->fillOrigin;
    out.fillClockwise = image->fillClockwise;
    out.preserveAspect = image->preserveAspect;
    out.text.clear();
    out.font.clear();
    return;
  }
  const auto* label = static_cast<const TextGraphic*>(&graphic);
  out.font.assign(label->font);
  out.fontSize = label->fontSize;
  out.alignment = label->alignment;
  out.caret = -1;
  if (ComponentCast<const RichText>(label)) {
    out.kind = UiGraphicKind::RichText;
    // The markup is part of the key: a translation carries its own.
    const std::string* source = &label->text;
    if (catalog_) {
      // The translation goes into a separate buffer because ParseMarkup reads the source while
      // out.text receives its result.
      catalog_->Translate(label->text, translated_);
      source = &translated_;
    }
    RichText::ParseMarkup(*source, static_cast<float>(label->fontSize), out.color, out.text,
                          out.runs);
    // Colours from the markup still fade with the canvas groups above.
    const float groupAlpha = CanvasGroup::AlphaAt(graphic.GetNode());
    // Runs in the label's base colour already carry the group alpha through DrawColor, so only
    // differing colours are faded: under a group at 0.5, an opaque markup colour becomes 0.5.
    for (RichTextRun& run : out.runs)
      if (run.color != out.color) run.color.a *= groupAlpha;
  } else {
    out.kind = UiGraphicKind::Text;
    // A label with translation switched off keeps its text as written, which is what allows the
    // caret offset below to be used.
    if (catalog_ && label->translated)
      catalog_->Translate(label->text, out.text);
    else
      out.text.assign(label->text);
    // The caret counts bytes of the text as written.
    if (label->caret >= 0 && out.text == label->text &&
        static_cast<std::size_t>(label->caret) <= out.text.size())
      out.caret = label->caret;
  }
}

}  // namespace engine
