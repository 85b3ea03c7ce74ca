/*
 * Builds two punch tweens once, keeps them paused and replays them together through TipTap. Awake
 * hands TipTap to the base timer as its interval event. OnEnable scales the node up from zero,
 * plays the first jump when that ends, and resets the timer.
 */
#include "game/demo/UIJumpCtrl.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"

namespace game {

namespace {
constexpr float kJumpEvery = 2.0f;
constexpr float kPopInTime = 0.5f;
}  // namespace

void UIJumpCtrl::Awake() {
  onIntervalEvent = {[this] { TipTap(); }};
  interval = kJumpEvery;
  isEnabled = true;
  _jumpTrans = &GetNode();
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  *_btnTweener1 =
      tweens.PunchScale(GetNode(), engine::Vec3(-0.1f, 0.2f, 1.0f), 1.0f, 4, 1.0f).SetKeepAlive();
  // Paused at once so that nothing plays before TipTap restarts it.
  _btnTweener1->Pause();
  *_btnTweener2 = tweens.PunchPosition(GetNode(), engine::Vec3(0.0f, 10.0f, 0.0f), 1.0f, 4, 1.0f)
                      .SetKeepAlive();
  _btnTweener2->Pause();
}

void UIJumpCtrl::OnEnable() {
  GetNode().SetLocalScale(engine::Vec3(0.0f));
  engine::TweenEngine::Of(*this)
      .Scale(GetNode(), 1.0f, kPopInTime)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([this] { TipTap(); });
  ToReset();
  isEnabled = true;
}

void UIJumpCtrl::TipTap() {
  _btnTweener1->Restart();
  _btnTweener2->Restart();
}

}  // namespace game
