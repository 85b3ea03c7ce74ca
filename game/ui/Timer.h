#pragma once
// A general interval timer: after an optional delay it fires every `interval`
// seconds of scaled time, endlessly or a counted number of times, and may hold
// each firing until someone gives the go (IsToInvoke). At most one firing
// happens per frame; a late firing does not catch up, the next interval is
// measured from it. Callbacks are wired in code; scene files set the numbers.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Timer : public engine::Component {
  COMPONENT_TYPE(Timer)

 public:
  using Callback = std::function<void()>;
  using TimerCallback = std::function<void(Timer&)>;

  float delay = 0.0f;
  float interval = 1.0f;
  /// Firings before the timer completes; 0 or less runs endlessly.
  std::int32_t repeatCount = -1;
  float currentTime = 0.0f;
  std::int32_t currentCount = 0;
  std::vector<Callback> onIntervalEvent;
  std::vector<Callback> onCompleteEvent;
  float lastTime = 0.0f;
  TimerCallback onIntervalCall;
  TimerCallback onCompleteCall;
  bool isEnabled = false;
  bool isWaitToInvoke = false;
  bool isCanToInvoke = false;
  bool isToInvoke = false;

  /// An endless timer that runs at once when `isAutoStart`.
  void Set(bool isAutoStart, float intervalSeconds, Callback onIntervalAction);
  /// A stopped timer whose firings may wait for the go.
  void Set(float intervalSeconds, bool waitToInvoke, Callback onIntervalAction);
  /// A running timer that fires `count` times, then completes.
  void Set(float intervalSeconds, std::int32_t count, Callback onIntervalAction,
           Callback onCompleteAction);
  /// Gives the go to a firing that waits for it.
  void IsToInvoke();
  /// Lets the timer run.
  void ToStart();
  /// Holds the timer where it is.
  void Stop();
  /// Back to no time and no firings; the running state is kept.
  void ToReset();
  /// Back to the start, running.
  void Restart();
  /// Runs the interval callbacks once.
  void ToInvokeIntervalEvent();
  /// Advances the timer by `deltaTime` seconds and fires when an interval is due.
  void AddInterval(float deltaTime);

  void Update() override;

 private:
  void Complete();
};

}  // namespace game
