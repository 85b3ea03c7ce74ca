/*
 * Adds up frame time and runs stored callbacks when an interval has passed. Update feeds the
 * frame's time to AddInterval, which either fires at once or, for an endless timer told to wait,
 * raises isCanToInvoke and leaves the firing to a later Update that also finds isToInvoke set.
 */
#include "game/ui/Timer.h"

#include <limits>

#include "engine/core/Engine.h"

namespace game {

// Time, count, delay and repeatCount stay as they were; ToReset or Restart clears the first two.
void Timer::Set(bool isAutoStart, float intervalSeconds, Callback onIntervalAction) {
  isEnabled = isAutoStart;
  onIntervalEvent = {std::move(onIntervalAction)};
  interval = intervalSeconds;
}

void Timer::Set(float intervalSeconds, bool waitToInvoke, Callback onIntervalAction) {
  isEnabled = false;
  onIntervalEvent = {std::move(onIntervalAction)};
  interval = intervalSeconds;
  isWaitToInvoke = waitToInvoke;
}

void Timer::Set(float intervalSeconds, std::int32_t count, Callback onIntervalAction,
                Callback onCompleteAction) {
  isEnabled = true;
  onIntervalEvent = {std::move(onIntervalAction)};
  onCompleteEvent = {std::move(onCompleteAction)};
  interval = intervalSeconds;
  repeatCount = count;
}

void Timer::IsToInvoke() {
  isToInvoke = true;
}

void Timer::ToStart() {
  isEnabled = true;
}

void Timer::Stop() {
  isEnabled = false;
}

void Timer::ToReset() {
  currentTime = 0.0f;
  currentCount = 0;
  lastTime = 0.0f;
  isCanToInvoke = false;
  isToInvoke = false;
}

void Timer::Restart() {
  ToReset();
  isEnabled = true;
}

void Timer::ToInvokeIntervalEvent() {
  if (onIntervalCall) onIntervalCall(*this);
  // A callback may replace the list (Set), so walk a copy.
  const std::vector<Callback> calls = onIntervalEvent;
  for (const Callback& call : calls)
    if (call) call();
}

void Timer::Complete() {
  // Cleared before the callbacks, so one that calls Restart leaves the timer running.
  isEnabled = false;
  if (onCompleteCall) onCompleteCall(*this);
  const std::vector<Callback> calls = onCompleteEvent;
  for (const Callback& call : calls)
    if (call) call();
}

void Timer::Update() {
  if (!isEnabled) return;
  if (isWaitToInvoke) {
    if (isCanToInvoke) {
      if (isToInvoke) {
        // Both flags drop first, so one go releases one firing. No time is added while a firing
        // waits.
        isCanToInvoke = false;
        isToInvoke = false;
        ToInvokeIntervalEvent();
      }
      return;
    }
    if (isToInvoke) {
      // A go given before a firing is due is dropped with this frame's time.
      isToInvoke = false;
      return;
    }
  }
  AddInterval(OwnEngine().time.DeltaTime());
}

void Timer::AddInterval(float deltaTime) {
  currentTime += deltaTime;
  // Both limits must be met: with interval 1, a delay of 2 puts the first firing at 2 s, a delay
  // of 0.5 at 1 s.
  if (currentTime < delay || currentTime - lastTime < interval) return;
  lastTime = currentTime;
  ++currentCount;
  if (repeatCount <= 0) {
    // Starts the count over before it can overflow; time is cleared too, so the delay applies
    // again.
    if (currentCount == std::numeric_limits<std::int32_t>::max()) ToReset();
    if (isWaitToInvoke)
      isCanToInvoke = true;
    else
      ToInvokeIntervalEvent();
    return;
  }
  ToInvokeIntervalEvent();
  // Checked after the callbacks: one that resets the timer brings the count to 0, and completion
  // is put off.
  if (currentCount == repeatCount) Complete();
}

}  // namespace game
