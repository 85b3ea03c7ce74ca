/*
 * Keeps the picture under the pointer by converting the mouse position into the canvas's local
 * coordinates each frame. Start finds the canvas, its camera and its rectangle by node name and
 * records the resting scale, which Update and OnClick then rely on. A failed conversion leaves pos
 * alone, so the picture stays at the last good place.
 */
#include "game/demo/UIFollowMouse.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace game {

namespace {
constexpr const char* kCanvasNode = "ScreenUIManager";
constexpr float kBumpHalf = 0.05f;

// Searches the roots in order and stops at the first match, so with repeated names the earlier
// root wins.
engine::Node* FindNodeNamed(const engine::Scene& scene, std::string_view name) {
  for (const auto& root : scene.Roots())
    if (engine::Node* found = root->FindInSubtree(name, true)) return found;
  return nullptr;
}
}  // namespace

void UIFollowMouse::OnEnable() {
  if (!isEnable) GetNode().SetActive(false);
}

void UIFollowMouse::Start() {
  rectTransform = &engine::RectTransform::Require(GetNode());
  if (engine::Scene* scene = GetNode().GetScene())
    if (engine::Node* canvasNode = FindNodeNamed(*scene, kCanvasNode)) {
      canvas = canvasNode->GetComponent<engine::Canvas>();
      _camera = canvasNode->GetComponent<engine::Camera>();
      canvasRectTransform = engine::RectTransform::Of(*canvasNode);
    }
  if (!canvas || !canvasRectTransform)
    engine::Log::Error(std::string("UIFollowMouse on \"") + GetNode().Path() +
                       "\": no canvas on a node named \"" + kCanvasNode +
                       "\"; the picture stays where it is");
  startScale = GetNode().LocalScale();
}

void UIFollowMouse::Update() {
  if (!isEnable || !canvas || !canvasRectTransform || !rectTransform) return;
  const engine::Camera* camera = nullptr;
  // The conversion needs the camera that fits the canvas mode: the canvas's own worldCamera, or
  // the one found on the canvas node, which may be null.
  switch (canvas->renderMode) {
    case engine::CanvasRenderMode::ScreenSpaceCamera:
      camera = canvas->worldCamera.Get();
      break;
    case engine::CanvasRenderMode::ScreenSpaceOverlay:
      camera = _camera.Get();
      break;
    default:
      // Said once per wrong setting: the log is not flooded every frame.
      if (!warnedMode_) engine::Log::Error("请选择正确的相机模式!");
      warnedMode_ = true;
      rectTransform->SetAnchoredPosition(pos);
      return;
  }
  // Cleared once a supported mode is back, so a later wrong setting is logged again.
  warnedMode_ = false;
  const engine::Vec2 pointer = OwnEngine().input.MousePosition();
  if (std::optional<engine::Vec2> local =
          engine::UiSpace::ScreenToLocalPoint(*canvasRectTransform, pointer, camera))
    pos = *local;
  rectTransform->SetAnchoredPosition(pos);
}

void UIFollowMouse::OnClick() {
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  // A bump still running is dropped and the scale put back first. The target is startScale +
  // offest, not the present scale plus offest, so quick clicks do not add up: with 1 and 0.2, each
  // aims at 1.2.
  if (tweens.IsTweening(GetNode())) {
    tweens.KillAll(GetNode());
    GetNode().SetLocalScale(startScale);
  }
  // The completion runs after the first 0.05 seconds, when this component may be gone. It
  // therefore captures a node handle and a copy of the scale instead of `this`.
  engine::Ref<engine::Node> node(&GetNode());
  const engine::Vec3 rest = startScale;
  engine::TweenEngine* back = &tweens;  // lives as long as the engine
  tweens.Scale(GetNode(), startScale + offest, kBumpHalf).OnComplete([node, rest, back] {
    if (node) back->Scale(*node, rest, kBumpHalf);
  });
}

}  // namespace game
