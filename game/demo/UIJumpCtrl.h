#pragma once
// A button that calls for attention: it pops in when shown and then jumps
// (a squash and a hop) every two seconds, driven by its own interval timer.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/Timer.h"

namespace game {

class UIJumpCtrl : public Timer {
  COMPONENT_TYPE(UIJumpCtrl)

 public:
  /// The squash, kept for replays.
  engine::ResetOnCopy<engine::TweenHandle> _btnTweener1;
  /// The hop, kept for replays.
  engine::ResetOnCopy<engine::TweenHandle> _btnTweener2;
  /// The node that jumps: its own.
  engine::Ref<engine::Node> _jumpTrans;

  void Awake() override;
  void OnEnable() override;

  /// Plays the squash and the hop from their beginning.
  void TipTap();
};

}  // namespace game
