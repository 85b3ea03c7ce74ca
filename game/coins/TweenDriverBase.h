#pragma once
// Base of the minimal per-node tween drivers of the coin flight's landing
// effect: one component per animated value, linear, in scaled frame time.
// A driver holds the time still to run and what to call at the end; each
// frame while time remains its value moves on by a fixed speed, and the last
// step writes the target exactly, however uneven the frame times were.
// Starting a driver again replaces its target, speed and remaining time.

#include <functional>

#include "engine/core/Component.h"

namespace game {

class TweenDriverBase : public engine::Component {
 public:
  /// Seconds still to run; 0 or less means idle.
  float tweenDuration = 0.0f;
  std::function<void()> _onComplete;

  /// Sets what to call at the end; returns the driver for chaining.
  TweenDriverBase& OnComplete(std::function<void()> callback);
  /// Forgets what to call at the end; returns the driver.
  TweenDriverBase& ClearCompleteAction();
  /// Calls the end callback, if one is set.
  void InvokeCompleteAction();
  /// Stops where the value stands, without calling back.
  void Stop();

  /// Moves the value on by this frame's time.
  void Update() override;

 protected:
  TweenDriverBase() = default;
  TweenDriverBase(const TweenDriverBase&) = default;

  /// Sets the time to run; a duration of 0 or less ends at the next frame.
  void BeginRun(float duration);
  /// (target − start) / duration, or no speed for a driver that ends at once.
  template <class V>
  static V SpeedTowards(const V& start, const V& target, float duration) {
    return duration > 0.0f ? (target - start) / duration : V(0.0f);
  }

  /// Adds speed × `deltaTime` to the value.
  virtual void Advance(float deltaTime) = 0;
  /// Writes the target exactly.
  virtual void Finish() = 0;
};

}  // namespace game
