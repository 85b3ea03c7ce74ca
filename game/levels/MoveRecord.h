#pragma once
// One move of the player, with what it takes to put it back: the plug, where it
// rested before the move (its position: at home or elsewhere on the table), its
// turn, the socket it sat powered in (none when it was off) and the socket its
// pin had touched last. A power strip's own sockets follow the strip: open while
// it is powered, closed while it is not (a strip that holds plugs cannot be
// moved, so no other plug is part of a move). The record is taken when the plug
// is picked up, so it always describes the position before the move, and the
// level message keeps it once the release has counted.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class PlugCtrl;
class PlugManager;
class PlugSocket;

struct MoveRecord {
  engine::Ref<PlugCtrl> plug;
  /// Where the plug rested (world); a plug picked up on its way home counts as home.
  engine::Vec3 position{0.0f};
  /// The plug's resting turn (Euler angles in degrees), the target of a turn still running.
  engine::Vec3 turnTarget{0.0f};
  /// The socket the plug sat powered in, or none when it was off.
  engine::Ref<PlugSocket> socketLeft;
  /// The socket the plug's pin had touched last.
  engine::Ref<PlugSocket> socketTouched;

  /// The resting place of `plug` now, before a press changes anything.
  static MoveRecord Capture(PlugCtrl& plug);

  /// Puts the plug back as recorded: out of any socket it went into, back in
  /// place with its turn, powered again in the socket it left (its device and
  /// cable following, a strip's own sockets opened), counted by `plugs`. Effects
  /// and sounds of a plug-in are not replayed. False when the plug is gone.
  bool Restore(PlugManager* plugs) const;
};

}  // namespace game
