#pragma once
// One move of the player, with the position the level was in before it: the
// plug moved and where every plug of its level rested when it was picked up
// (PlugRest). The record is taken when the plug is picked up, and the level
// message keeps it once the release has counted. Undoing the move is going back
// to that position: the moved plug and every plug that now sits elsewhere than
// then (a plug pulled into the socket the move freed) are brought back, all out
// of their sockets first, then each to its rest and, where it was powered, into
// its socket again. A power strip's own sockets follow the strip (open while it
// is powered); a strip that holds plugs cannot be moved.

#include <vector>

#include "engine/core/Ref.h"
#include "game/levels/PlugRest.h"

namespace game {

class PlugCtrl;

struct MoveRecord {
  engine::Ref<PlugCtrl> plug;
  /// Every plug of the level at rest before the move, the moved one first.
  std::vector<PlugRest> position;

  /// The level's position now, before a press on `plug` changes anything.
  static MoveRecord Capture(PlugCtrl& plug);

  /// Brings the level back to the recorded position; effects and sounds of a plug-in
  /// are not replayed. False when the moved plug is gone.
  bool Restore() const;
};

}  // namespace game
