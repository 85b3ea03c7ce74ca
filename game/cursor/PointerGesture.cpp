/*
 * Steps a small state machine from Idle through Held to Released and back, writing the pointer
 * position and button 0 into the engine's input. A carry is a tap whose release is put off.
 */
#include "game/cursor/PointerGesture.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace game {

void PointerGesture::StartTap(engine::Input& input, const engine::Vec2& at) {
  input.SetPointerPosition(at);
  input.SetMouseButtonState(0, true);
  phase_ = Phase::Held;
  carry_ = false;
  from_ = at;
  elapsed_ = 0.0f;
}

void PointerGesture::StartCarry(engine::Input& input, const engine::Vec2& from) {
  StartTap(input, from);
  carry_ = true;
}

void PointerGesture::Step(engine::Input& input, float seconds, const engine::Vec2& target) {
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::Released:
      // The frame just run saw the release.
      phase_ = Phase::Idle;
      return;
    case Phase::Held:
      break;
  }
  if (carry_) {
    elapsed_ += std::max(seconds, 0.0f);
    const float t = std::min(elapsed_ / kCarrySeconds, 1.0f);
    input.SetPointerPosition(from_ + (target - from_) * t);
    // Halfway at 0.2 s, on the target from 0.4 s, released at the first step that reaches 0.9 s.
    if (elapsed_ < kCarrySeconds + kHoldSeconds) return;
  }
  input.SetMouseButtonState(0, false);
  phase_ = Phase::Released;
}

}  // namespace game
