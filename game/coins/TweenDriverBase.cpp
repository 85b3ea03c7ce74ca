#include "game/coins/TweenDriverBase.h"

#include "engine/core/Engine.h"

namespace game {

TweenDriverBase& TweenDriverBase::OnComplete(std::function<void()> callback) {
  _onComplete = std::move(callback);
  return *this;
}

TweenDriverBase& TweenDriverBase::ClearCompleteAction() {
  _onComplete = nullptr;
  return *this;
}

void TweenDriverBase::InvokeCompleteAction() {
  if (!_onComplete) return;
  // Taken out first: the callback may start this driver again with a new one.
  std::function<void()> callback = std::move(_onComplete);
  _onComplete = nullptr;
  callback();
}

void TweenDriverBase::BeginRun(float duration) {
  // A zero duration still ends through Update, so a callback set after the
  // start is called like any other.
  tweenDuration = duration > 0.0f ? duration : 1e-6f;
}

void TweenDriverBase::Stop() {
  tweenDuration = 0.0f;
  _onComplete = nullptr;
}

void TweenDriverBase::Update() {
  if (tweenDuration <= 0.0f) return;
  const float deltaTime = OwnEngine().time.DeltaTime();
  Advance(deltaTime);
  tweenDuration -= deltaTime;
  if (tweenDuration > 0.0f) return;
  Finish();
  InvokeCompleteAction();
}

}  // namespace game
