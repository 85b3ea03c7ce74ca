/*
 * Maps world positions to interface coordinates and moves scene nodes into the interface.
 * ConvertToRectTransform asks WorldPosToUgui for the place, and both get their root from UiRoot,
 * which consults one process-wide provider or else searches the scene. Failures are logged and
 * answered with a fallback instead of being thrown.
 */
#include "game/common/TransformTools.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/common/NameCode.h"

namespace game {

namespace {

// Built on first use and empty until SetUiRootProvider fills it; the returned reference lets that
// method replace it in place.
TransformTools::UiRootProvider& Provider() {
  static TransformTools::UiRootProvider provider;
  return provider;
}

// to_chars writes no terminating zero, so the string's end must come from result.ptr.
std::string Number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string VectorText(const engine::Vec3& v) {
  // Appended rather than `"(" + Number(...)`, which GCC 12 at -O2 warns about falsely.
  std::string out = "(";
  return out.append(Number(v.x))
      .append(", ")
      .append(Number(v.y))
      .append(", ")
      .append(Number(v.z))
      .append(")");
}

// Compares the squared length, so vectors shorter than about 0.00001 count as zero.
bool IsZero(const engine::Vec3& v) {
  return glm::dot(v, v) < 1e-10f;
}

}  // namespace

engine::RectTransform* TransformTools::DefaultUiRoot(engine::Engine& engine) {
  for (engine::Canvas* canvas : engine.GetScene().FindComponents<engine::Canvas>()) {
    if (!canvas->Enabled() || !canvas->IsRootCanvas()) continue;
    if (canvas->renderMode == engine::CanvasRenderMode::WorldSpace) continue;
    if (engine::RectTransform* rect = engine::RectTransform::Of(canvas->GetNode())) return rect;
  }
  return nullptr;
}

// An installed provider has the last word: when it returns null, the default search is not tried.
engine::RectTransform* TransformTools::UiRoot(engine::Engine& engine) {
  return Provider() ? Provider()() : DefaultUiRoot(engine);
}

void TransformTools::SetUiRootProvider(UiRootProvider provider) {
  Provider() = std::move(provider);
}

engine::Vec2 TransformTools::WorldPosToUgui(engine::Engine& engine, const engine::Vec3& worldPos) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::Log::Error(
        "TransformTools.WorldPosToUgui: no main camera (an enabled camera tagged \"MainCamera\"); "
        "answering the middle of the interface");
    return engine::Vec2(0.0f);
  }
  const engine::Vec3 screenPoint = camera->WorldToScreenPoint(worldPos);
  const auto& screen = engine.screen;
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  engine::Vec2 canvasSize(w, h);
  if (const engine::RectTransform* root = UiRoot(engine)) {
    canvasSize = root->Size();
  } else {
    engine::Log::Error(
        "TransformTools.WorldPosToUgui: no interface root (no screen-space root canvas in the "
        "scene); measuring in screen pixels instead");
  }
  // A window without area would make the divisions below divide by zero.
  if (w <= 0.0f || h <= 0.0f) return engine::Vec2(0.0f);
  // Shifts the origin to the screen's middle, then rescales pixels to canvas units: x = 750 on a
  // 1000 pixel wide screen with a canvas 500 wide gives (750 - 500) / 1000 * 500 = 125.
  return engine::Vec2((screenPoint.x - w * 0.5f) / w * canvasSize.x,
                      (screenPoint.y - h * 0.5f) / h * canvasSize.y);
}

void TransformTools::ConvertToRectTransform(engine::Node& node, const engine::Vec2& UIPos,
                                            const engine::Vec3& scale,
                                            const engine::Vec3& rotation) {
  (void)UIPos;  // kept for callers that still pass it; the place comes from the node
  engine::Log::Info("scale:" + VectorText(scale));
  engine::Log::Info("rotation:" + VectorText(rotation));
  engine::Engine* running = node.GetEngine();
  if (!running) {
    engine::Log::Error("TransformTools.ConvertToRectTransform: \"" + node.Path() +
                       "\" is in no running scene; it stays where it is");
    return;
  }
  // Taken while the node still has its scene position; the steps below reparent and move it.
  const engine::Vec2 canvasPos = WorldPosToUgui(*running, node.Position());
  engine::RectTransform* root = UiRoot(*running);
  if (!root) {
    engine::Log::Error("TransformTools.ConvertToRectTransform: no interface root to move \"" +
                       node.Path() + "\" into; it stays where it is (add a screen-space canvas)");
    return;
  }
  node.SetParent(&root->GetNode());
  node.SetLayer(NameCode::LayerUI);
  // Zero stands for "not given", so a caller cannot ask for a scale or rotation of exactly zero.
  node.SetLocalScale(IsZero(scale) ? engine::Vec3(100.0f) : scale);
  node.SetEulerAngles(IsZero(rotation) ? engine::Vec3(33.0f, 142.0f, -19.0f) : rotation);
  engine::RectTransform::Require(node).SetAnchoredPosition3D(engine::Vec3(canvasPos, 0.0f));
}

// atan2 gives -180 to 180 degrees; lifting negatives by a full turn before taking off 90 makes the
// result run from -90 to 270. Straight down (0, -1) goes from -90 to 270 and ends as 180.
float TransformTools::CalculaAngle(float x, float y) {
  float radians = std::atan2(y, x);
  if (radians < 0.0f) radians += 2.0f * std::numbers::pi_v<float>;
  return radians * 180.0f / std::numbers::pi_v<float> - 90.0f;
}

}  // namespace game
