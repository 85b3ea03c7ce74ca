/*
 * Places the arrow each frame on the canvas line between the target and the player, both projected
 * by ToCanvas. Init has to run first: it gathers the canvas, the camera and the frame's corners,
 * and Update returns early until then. Update tests the projected line against the frame's edges
 * with Crossing, then moves and turns the arrow's own rectangle.
 */
#include "game/demo/UIArrow.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "game/camera/UICameraController.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The z part of the 3D cross product: positive when b lies counter-clockwise of a, zero when they
// are parallel.
float Cross(const engine::Vec2& a, const engine::Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

/// Where segment a-b crosses segment c-d strictly inside both, if it does.
std::optional<engine::Vec2> Crossing(const engine::Vec2& a, const engine::Vec2& b,
                                     const engine::Vec2& c, const engine::Vec2& d) {
  // d1 and d2 tell on which side of line c-d the points a and b lie; d3 and d4 do the same for c
  // and d against line a-b. Only opposite signs give a negative product, so an endpoint touching
  // the other line counts as no crossing.
  const float d1 = Cross(d - c, a - c);
  const float d2 = Cross(d - c, b - c);
  const float d3 = Cross(b - a, c - a);
  const float d4 = Cross(b - a, d - a);
  if (!(d1 * d2 < 0.0f && d3 * d4 < 0.0f)) return std::nullopt;
  // Parallel segments have already returned above, so the divisor is not zero. With a (0,0), b
  // (4,0), c (2,-1) and d (2,1), t is 4 / 8 = 0.5 and the crossing is (2,0).
  const float t = Cross(c - a, d - c) / Cross(b - a, d - c);
  return a + (b - a) * t;
}

}  // namespace

void UIArrow::Init(engine::Node& targetNode) {
  if (UIManager* ui = UIManager::Instance()) canvas = ui->GetNode().GetComponent<engine::Canvas>();
  if (UICameraController* uiCamera = UICameraController::Instance())
    cam = uiCamera->GetNode().GetComponent<engine::Camera>();
  find = GetNode().GetComponent<engine::Image>();
  target = &targetNode;
  const engine::Vec2 size = engine::RectTransform::Require(GetNode()).Size();
  // Corners are measured from the centre: a size of 200 by 100 gives x of -100 and 100 and y of
  // -50 and 50.
  const float w = size.x * 0.5f;
  const float h = size.y * 0.5f;
  // A second Init replaces the frame instead of adding a second loop of corners.
  points = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
  isInit = true;
  if (!canvas)
    engine::Log::Error("UIArrow on \"" + GetNode().Path() +
                       "\": no canvas on the UIManager's node; the arrow stays idle");
}

std::optional<engine::Vec2> UIArrow::ToCanvas(const engine::Camera& sceneCamera,
                                              const engine::Canvas& onCanvas,
                                              const engine::Camera* canvasCamera,
                                              engine::Vec3 world) {
  const engine::Node& eye = sceneCamera.GetNode();
  const engine::Vec3 forward = eye.Forward();
  const float ahead = glm::dot(forward, world - eye.Position());
  // With ahead at -5 the shift is 5.05 along forward, which leaves the point 0.05 in front with
  // its sideways offset unchanged. At exactly 0 that scaling moves nothing, hence the fixed small
  // step.
  if (ahead <= 0.0f) {
    // Mirror it just in front of the camera (a point on the camera plane a
    // hair beyond it), so it projects towards the side it lies on.
    world -= forward * (1.01f * ahead);
    if (ahead == 0.0f) world += forward * 1e-3f;
  }
  const engine::Vec3 screen = sceneCamera.WorldToScreenPoint(world);
  const engine::RectTransform* rect = engine::RectTransform::Of(onCanvas.GetNode());
  if (!rect) return std::nullopt;
  return engine::UiSpace::ScreenToLocalPoint(*rect, engine::Vec2(screen.x, screen.y), canvasCamera);
}

void UIArrow::Update() {
  if (!isInit || !canvas || !target || !player || points.size() < 2) return;
  const engine::Camera* main = engine::Camera::Main();
  if (!main) return;
  const auto t = ToCanvas(*main, *canvas, cam.Get(), target->Position());
  const auto p = ToCanvas(*main, *canvas, cam.Get(), player->Position());
  if (!t || !p) return;
  engine::RectTransform& rect = engine::RectTransform::Require(GetNode());
  engine::Vec2 place = *t;
  // Each edge joins corner i+1 to corner i, and the modulo closes the frame from corner 0 to
  // corner 3. The first crossing found wins; with none, place stays on the target.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vec3& from = points[(i + 1) % points.size()];
    const engine::Vec3& to = points[i];
    if (auto cross = Crossing(*t, *p, engine::Vec2(from), engine::Vec2(to))) {
      place = *cross;
      break;
    }
  }
  rect.SetAnchoredPosition(place);
  const engine::Vec2 along = *t - *p;
  // Coinciding points give no direction, so the arrow keeps its last turn.
  if (along.x == 0.0f && along.y == 0.0f) return;
  // The picture's tip is its downward axis.
  const float degrees = glm::degrees(std::atan2(along.y, along.x)) + 90.0f;
  // For a target straight above the player, atan2 gives 90 and the sum is 180, which turns the
  // downward tip up.
  GetNode().SetLocalEulerAngles(engine::Vec3(0.0f, 0.0f, degrees));
}

}  // namespace game
