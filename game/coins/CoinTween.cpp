/*
 * Carries one coin picture through a flight and its landing. Move stores the flight, resets the
 * picture and sets flying_; from then on Update places the node and advances tweenTimer until Land
 * takes over. Land runs the callback before the landing effect, so that a callback which calls
 * Move on this same coin keeps it flying.
 */
#include "game/coins/CoinTween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/coins/TweenColorDriver.h"
#include "game/coins/TweenDriverExtension.h"
#include "game/coins/TweenScaleDriver.h"

namespace game {

void CoinTween::Awake() {
  if (!image) image = GetNode().GetComponentInChildren<engine::Image>(true);
}

engine::Vec3 CoinTween::GetBezierPos(float t, const engine::Vec3& start, const engine::Vec3& center,
                                     const engine::Vec3& end) {
  const float u = 1.0f - t;
  // The three weights sum to 1: t = 0 gives start, t = 1 gives end, and t = 0.5 mixes the points
  // 0.25, 0.5 and 0.25.
  return u * u * start + 2.0f * t * u * center + t * t * end;
}

void CoinTween::Move(int coinIndex, const engine::Vec3& from, const engine::Vec3& control,
                     engine::Node* target, float speedFactor, std::function<void()> landed,
                     float duration) {
  index = coinIndex;
  startPos = from;
  midPos = control;
  targetTrans = target;
  accelerate = speedFactor;
  onComplete = std::move(landed);
  tweenDuration = duration;
  // A coin taken back mid-landing must not be faded out in mid-flight.
  if (auto* scale = GetNode().GetComponent<TweenScaleDriver>()) scale->Stop();
  if (engine::Image* picture = image.Get())
    if (auto* fade = picture->GetNode().GetComponent<TweenColorDriver>()) fade->Stop();

  GetNode().SetActive(true);
  // A finished landing leaves the alpha at 0 and the scale at 1.8, so a reused coin needs both
  // reset.
  if (engine::Image* picture = image.Get())
    picture->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  GetNode().SetLocalScale(engine::Vec3(1.35f));
  GetNode().SetPosition(startPos);
  tweenTimer = 0.0f;
  flying_ = true;
}

void CoinTween::Update() {
  if (!flying_) return;
  const engine::Node* target = targetTrans.Get();
  const engine::Vec3 end = target ? target->Position() : midPos;
  const float t = tweenDuration > 0.0f ? tweenTimer / tweenDuration : 1.0f;
  GetNode().SetPosition(GetBezierPos(t, startPos, midPos, end));

  // With -1, picture 0 runs at factor 1 and picture 19 at 2.9, so a one-second flight takes them
  // about 1 s and 0.34 s.
  const float speed = accelerate == -1.0f ? 1.0f + 0.1f * static_cast<float>(index) : accelerate;
  const float deltaTime = OwnEngine().time.DeltaTime();
  tweenTimer = std::clamp(tweenTimer + deltaTime * speed, 0.0f, std::max(tweenDuration, 0.0f));
  if (tweenTimer >= tweenDuration) Land();
}

void CoinTween::Land() {
  flying_ = false;
  // Taken out first: the callback may start this very coin again.
  std::function<void()> landed = std::move(onComplete);
  onComplete = nullptr;
  if (landed) landed();
  if (flying_) return;  // started again by the callback: no landing effect

  TweenDriverExtension::DriverDoScale(GetNode(), engine::Vec3(1.8f), 0.3f);
  if (engine::Image* picture = image.Get()) {
    TweenDriverExtension::DriverDoFade(*picture, 0.0f, 0.3f).OnComplete([this] {
      GetNode().SetActive(false);
    });
  } else {
    // With no image there is no fade to wait for, so the scale driver started just above switches
    // the node off instead.
    GetNode().GetComponent<TweenScaleDriver>()->OnComplete([this] { GetNode().SetActive(false); });
  }
}

}  // namespace game
