#pragma once
// A pointer gesture played for the keyboard or a controller: it feeds the
// engine's input the pointer and primary button a player's hand would, frame
// by frame, so that everything downstream (the interface's clicks, the scene's
// press, drag and release notices, the plug's probes and triggers, the move
// count and the undo record) sees an ordinary press, drag and release.
//
// A tap presses and lets go in the next frame (a plug's quarter turn, a
// button's click). A carry presses, drags in a straight line to its target
// over `kCarrySeconds`, holds there `kHoldSeconds` so the held plug settles
// over it, and lets go: the timing of the levels' solution scripts. The
// target is asked for every frame, so a camera that moves meanwhile is
// followed.

#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace game {

class PointerGesture {
 public:
  static constexpr float kCarrySeconds = 0.4f;
  static constexpr float kHoldSeconds = 0.5f;

  /// Presses at `at`; the next Step lets go.
  void StartTap(engine::Input& input, const engine::Vec2& at);
  /// Presses at `from`; the Steps drag to the target, hold, and let go.
  void StartCarry(engine::Input& input, const engine::Vec2& from);
  /// Feeds the next frame; `target` is where a carry ends as the screen shows it now.
  void Step(engine::Input& input, float seconds, const engine::Vec2& target);
  /// Whether a gesture is under way: its release has not yet been seen by a frame.
  bool Busy() const { return phase_ != Phase::Idle; }
  /// Whether the gesture under way is a carry.
  bool Carrying() const { return carry_ && Busy(); }

 private:
  enum class Phase { Idle, Held, Released };
  Phase phase_ = Phase::Idle;
  bool carry_ = false;
  engine::Vec2 from_{0.0f};
  float elapsed_ = 0.0f;
};

}  // namespace game
