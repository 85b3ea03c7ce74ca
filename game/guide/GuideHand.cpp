/*
 * Animates the tutorial hand between two canvas points. A guide step supplies world positions,
 * PointFromTo turns them into anchored positions, and the Animate routine loops between them while
 * the hand is enabled. The routine reads the points afresh in each cycle, so a hand that is
 * already moving can be placed elsewhere without restarting it.
 */
#include "game/guide/GuideHand.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/levels/LevelManager.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/UIManager.h"

namespace game {

engine::RectTransform* GuideHand::Rect() {
  if (!rect) rect = engine::RectTransform::Of(GetNode());
  return rect.Get();
}

// Grows the hand as the field of view narrows: the defaults give 78 / 39 - 0.3 = 1.7. A field of 0
// is taken as 1 to avoid dividing by zero.
float GuideHand::PlacementScale() const {
  const float field = levelResFieldView != 0 ? static_cast<float>(levelResFieldView) : 1.0f;
  return deltaValue / field - 0.3f;
}

void GuideHand::Awake() {
  originScale = GetNode().LocalScale();
  const engine::RectTransform* own = Rect();
  const engine::Node* parent = GetNode().Parent();
  const engine::Node* pivot = parent ? parent->FindChild("Pvoit") : nullptr;
  const engine::RectTransform* pivotRect = pivot ? engine::RectTransform::Of(*pivot) : nullptr;
  if (own && pivotRect) {
    // Kept as a difference so that later placements can add it to the plug's canvas point, which
    // brings the \"Pvoit\" spot rather than the hand's own anchor onto the plug.
    offest = own->AnchoredPosition() - pivotRect->AnchoredPosition();
  } else {
    engine::Log::Error("GuideHand on \"" + GetNode().Path() +
                       "\": no rectangle on the hand or no sibling \"Pvoit\" with one; the hand "
                       "points without an offset (add \"Pvoit\" beside the hand in the scene)");
  }
}

void GuideHand::OnEnable() {
  SetOrigin();
  // Stopping the old routine first keeps two cycles from driving the same hand.
  animation_.Stop();
  // Under reduced motion the hand stays still on the plug it points at.
  if (PlayerSettings::ReducedMotion()) return;
  animation_ = engine::StartRoutine(*this, Animate());
}

void GuideHand::OnDisable() {
  animation_.Stop();
  // Hiding may happen while the engine shuts its services down.
  engine::Engine* running = GetEngine();
  if (auto* tweens = running ? running->FindService<engine::TweenEngine>() : nullptr)
    tweens->KillAll(GetNode(), false);
  // Done after the routine and tweens have ended, otherwise they could move the hand off its start
  // point again.
  SetOrigin();
}

void GuideHand::SetRectPos(engine::Node& pivot, BallGuideDir ballMoveDir) {
  startPos = pivot.Position();
  engine::Vec3 direction;
  switch (ballMoveDir) {
    case BallGuideDir::Up:
      direction = pivot.Up();
      break;
    case BallGuideDir::Right:
      direction = pivot.Right();
      break;
    case BallGuideDir::Back:
      direction = -pivot.Forward();
      break;
    case BallGuideDir::Forward:
    default:
      direction = pivot.Forward();
      break;
  }
  const float length = glm::length(direction);
  // A direction too short to normalise becomes zero, so both points coincide and the hand taps in
  // place. Otherwise the default drag is 1.8 * 1.0 = 1.8 world units.
  direction = length > 1e-5f ? direction / length : engine::Vec3(0.0f);
  PointFromTo(startPos, startPos + targetDisRate * moveDis * direction);
}

void GuideHand::PointFromTo(const engine::Vec3& from, const engine::Vec3& to) {
  startPos = from;
  tarMovPos = to;
  originAnmiPos = UIManager::WorldToRect(startPos) + offest;
  targetAnmiPos = UIManager::WorldToRect(tarMovPos) + offest;
  GetNode().SetLocalScale(PlacementScale() * originScale);
  if (engine::RectTransform* own = Rect()) own->SetAnchoredPosition(originAnmiPos);
}

void GuideHand::SetOrigin() {
  // Before the first placement originAnmiPos is still zero, and applying it would pull the hand
  // away from where it was laid out.
  if (!isSet) return;
  if (engine::RectTransform* own = Rect()) own->SetAnchoredPosition(originAnmiPos);
  if (LevelManager::Instance()) GetNode().SetLocalScale(PlacementScale() * originScale);
}

// Tweens run beside the routine, so each wait repeats its tween's duration to keep the phases in
// sequence. At the default times a cycle lasts 0.5 + 0.6 + 0.3 + 0.1 = 1.5 seconds.
engine::Routine GuideHand::Animate() {
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  for (;;) {
    tweens.Scale(GetNode(), startScale, startScaleTime);
    co_await engine::Wait::Seconds(startScaleTime);
    if (engine::RectTransform* own = Rect())
      engine::WidgetTweens::AnchorPos(*own, targetAnmiPos, toTarGetTime);
    co_await engine::Wait::Seconds(toTarGetTime);
    tweens.Scale(GetNode(), upScale, upScaleTime);
    co_await engine::Wait::Seconds(upScaleTime);
    // Ends the cycle's tweens before the position and scale are written, so none of them can
    // overwrite the reset.
    tweens.KillAll(GetNode(), true);
    if (engine::RectTransform* own = Rect()) own->SetAnchoredPosition(originAnmiPos);
    GetNode().SetLocalScale(originScale);
    co_await engine::Wait::Seconds(0.1f);
  }
}

}  // namespace game
