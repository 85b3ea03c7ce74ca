/*
 * Moves a rectangle's anchored position at constant speed. A start call fixes the target and the
 * speed from where the rectangle stands, then the base class's Update calls Advance each frame and
 * Finish on the last one. Without a rectangle the run still counts down and calls back.
 */
#include "game/coins/TweenAnchorPosDriver.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::RectTransform* TweenAnchorPosDriver::Rect() {
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(GetNode());
  return _rectTransform.Get();
}

engine::Vec2 TweenAnchorPosDriver::Current() {
  const engine::RectTransform* rect = Rect();
  return rect ? rect->AnchoredPosition() : engine::Vec2(0.0f);
}

TweenAnchorPosDriver& TweenAnchorPosDriver::DoAnchorPos(float x, float y, float duration) {
  BeginRun(duration);
  _target = engine::Vec2(x, y);
  // Going from 0 to 100 in 0.5 s gives a speed of 200 per second.
  _speed = SpeedTowards(Current(), _target, duration);
  return *this;
}

TweenAnchorPosDriver& TweenAnchorPosDriver::DoAnchorPosX(float x, float duration) {
  // The current y becomes its own target: its speed is 0, and Finish writes back the y read here.
  return DoAnchorPos(x, Current().y, duration);
}

TweenAnchorPosDriver& TweenAnchorPosDriver::DoAnchorPosY(float y, float duration) {
  return DoAnchorPos(Current().x, y, duration);
}

void TweenAnchorPosDriver::Advance(float deltaTime) {
  if (engine::RectTransform* rect = Rect())
    rect->SetAnchoredPosition(rect->AnchoredPosition() + _speed * deltaTime);
}

void TweenAnchorPosDriver::Finish() {
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(_target);
}

}  // namespace game
