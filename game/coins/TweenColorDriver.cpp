/*
 * Blends a picture's colour at constant speed from the colour it has at the start. The driver
 * keeps its own running colour and writes it out each frame, so a colour set from elsewhere during
 * a run is overwritten by the next step.
 */
#include "game/coins/TweenColorDriver.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::Graphic* TweenColorDriver::Picture() {
  if (!_image) _image = GetNode().GetComponent<engine::Graphic>();
  return _image.Get();
}

TweenColorDriver& TweenColorDriver::DoColor(float r, float g, float b, float a, float duration) {
  const engine::Graphic* picture = Picture();
  BeginRun(duration);
  // Without a picture the run starts from white and only counts down to its callback.
  _nowColor = picture ? picture->GetColor() : engine::Color(1.0f);
  _targetColor = engine::Color(r, g, b, a);
  _target = _targetColor;
  _speed = SpeedTowards(_nowColor, _targetColor, duration);
  return *this;
}

TweenColorDriver& TweenColorDriver::DoFade(float alpha, float duration) {
  const engine::Graphic* picture = Picture();
  const engine::Color now = picture ? picture->GetColor() : engine::Color(1.0f);
  // Red, green and blue are their own targets, so only alpha moves: from 1 to 0 in 0.3 s is about
  // -3.33 per second.
  return DoColor(now.r, now.g, now.b, alpha, duration);
}

void TweenColorDriver::Advance(float deltaTime) {
  _nowColor += _speed * deltaTime;
  if (engine::Graphic* picture = Picture()) picture->SetColor(_nowColor);
}

void TweenColorDriver::Finish() {
  _nowColor = _targetColor;
  if (engine::Graphic* picture = Picture()) picture->SetColor(_targetColor);
}

}  // namespace game
