/*
 * Runs a looping routine that moves the point up, punches its rotation and moves it back, waiting
 * out each step before the next. Awake records the resting position and rotation, OnEnable starts
 * the routine, and OnDisable stops it and restores both.
 */
#include "game/demo/UIRedPoint.h"

#include "engine/core/Node.h"
#include "engine/tween/Routine.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

void UIRedPoint::Awake() {
  rectTrans = &engine::RectTransform::Require(GetNode());
  originRectPos = rectTrans->AnchoredPosition3D();
  originrota = GetNode().LocalRotation();
}

void UIRedPoint::OnEnable() {
  tween->Kill(false);
  bobbing_->Stop();
  *bobbing_ = engine::StartRoutine(*this, Bob());
}

void UIRedPoint::OnDisable() {
  tween->Kill(true);
  // The wobble would go on turning the hidden point away from its rest.
  wobble_->Kill(false);
  // Restored after the kills, so that no running tween writes over the resting values.
  if (rectTrans) rectTrans->SetAnchoredPosition3D(originRectPos);
  GetNode().SetLocalRotation(originrota);
  bobbing_->Stop();
}

engine::Routine UIRedPoint::Bob() {
  // With the default times one round takes 0.3 + 0.8 + 0.5 = 1.6 seconds. Both moves aim at places
  // derived from originRectPos, so repeated rounds do not drift.
  for (;;) {
    if (!rectTrans) co_return;
    *tween = engine::WidgetTweens::AnchorPos3D(
        *rectTrans, originRectPos + engine::Vec3(0.0f, yOffest, 0.0f), goTime);
    co_await engine::Wait::Seconds(goTime);
    *wobble_ = engine::TweenEngine::Of(*this).PunchRotation(
        GetNode(), engine::Vec3(0.0f, 0.0f, punchZ), rotaTime, vibrato, 1.0f);
    co_await engine::Wait::Seconds(rotaTime);
    if (!rectTrans) co_return;
    *tween = engine::WidgetTweens::AnchorPos3D(*rectTrans, originRectPos, backTime);
    co_await engine::Wait::Seconds(backTime);
  }
}

}  // namespace game
