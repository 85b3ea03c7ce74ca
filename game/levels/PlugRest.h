#pragma once
// Where one plug of a level rests: its position (at home, over a socket, or
// elsewhere on the table after a tap), its turn, the socket it sits powered in
// (none when it is off) and the socket its pin touched last. A plug caught in
// a turn or a trip home rests where that ends; a plug being pulled into a
// socket it fits rests in that socket.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class PlugCtrl;
class PlugSocket;

struct PlugRest {
  engine::Ref<PlugCtrl> plug;
  /// Where the plug rests (world).
  engine::Vec3 position{0.0f};
  /// Its resting turn (Euler angles in degrees), the target of a turn still running.
  engine::Vec3 turnTarget{0.0f};
  /// The socket it sits powered in, or none when it is off.
  engine::Ref<PlugSocket> socketIn;
  /// The socket its pin touched last.
  engine::Ref<PlugSocket> socketTouched;

  /// The rest of `plug` now, before a press changes anything. `settling`: a plug
  /// being pulled into a socket counts as in it (for plugs other than the one pressed,
  /// whose pull the press stops).
  static PlugRest Of(PlugCtrl& plug, bool settling);
  /// Whether the plug now sits in another socket than this rest (or in one, or none).
  bool PlaceDiffers() const;
};

}  // namespace game
