/*
 * Start records the resting scale before it launches the endless pulse, which measures both of its
 * ends from that scale. Update hides the node on a press of button 0.
 */
#include "game/demo/TapToStart.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/Routine.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/TweenEngine.h"

namespace game {

namespace {
constexpr float kPulseGrowth = 0.08f;
constexpr float kPulseHalf = 0.45f;
}  // namespace

void TapToStart::Start() {
  startScale = GetNode().LocalScale();
  engine::StartRoutine(*this, Pulse());
}

void TapToStart::Update() {
  if (OwnEngine().input.GetMouseButtonDown(0)) GetNode().SetActive(false);
}

engine::Routine TapToStart::Pulse() {
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  for (;;) {
    // The growth is added, not multiplied: 1.0 swells to 1.08, and 2.0 to 2.08.
    co_await tweens.Scale(GetNode(), startScale + engine::Vec3(kPulseGrowth), kPulseHalf);
    co_await tweens.Scale(GetNode(), startScale, kPulseHalf);
  }
}

}  // namespace game
