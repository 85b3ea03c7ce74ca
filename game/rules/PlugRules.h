#pragma once
// The rules of one plug in the player's hand, stated once for the plug in play
// and for the puzzle's discrete model (PuzzleRules): when a plug may be picked
// up, what a release does, what a plug pulled onto a socket does there, when a
// pin heeds a socket and when a power strip's own sockets take plugs. The live
// plug asks these with what its probes and pin report; the model asks them for
// every position it looks at, so the two cannot answer differently.

#include "game/rules/PlugType.h"

namespace game {

class PlugRules {
 public:
  /// What a release of a lifted plug leads to.
  enum class Release {
    /// Over a socket it fits with nothing in the way: the pin pulls it in.
    PlugIn,
    /// A tap anywhere else: a quarter turn where it lies.
    Turn,
    /// A move anywhere else: back to where the level started it.
    GoHome,
  };
  /// What a plug pulled all the way onto a socket does there.
  enum class Arrival {
    /// It is switched on in that socket.
    SwitchOn,
    /// A blocker stands over it: it goes home instead.
    GoHome,
  };

  // Inline: the solver asks these for every position it looks at.

  /// Whether the player may pick a plug up: a power strip only while it holds no plug
  /// (and only when it has sockets at all), any other plug always.
  static constexpr bool CanLift(PlugType type, int ownSockets, int ownSocketsTaken) {
    if (type == PlugType::Normal) return true;
    // Lifting a strip that holds a plug would leave that plug powered in a closed socket.
    return ownSockets > 0 && ownSocketsTaken == 0;
  }
  /// The outcome of a release: `fits` the pin is over a free socket it fits, `blocked`
  /// a blocker touches the plug, `moved` the gesture was a move rather than a tap.
  static constexpr Release OnRelease(bool fits, bool blocked, bool moved) {
    if (fits && !blocked) return Release::PlugIn;
    return moved ? Release::GoHome : Release::Turn;
  }
  /// The outcome of a plug reaching the point over a socket it was pulled to.
  static constexpr Arrival OnArrival(bool blocked) {
    return blocked ? Arrival::GoHome : Arrival::SwitchOn;
  }
  /// Whether a pin of an unpowered plug takes notice of a socket: a free socket that is
  /// not one of the plug's own.
  static constexpr bool Heeds(bool socketTaken, bool ownSocket) {
    return !socketTaken && !ownSocket;
  }
  /// Whether a power strip's own sockets take plugs: exactly while the strip is powered.
  static constexpr bool OwnSocketsOpen(bool stripPowered) { return stripPowered; }
};

}  // namespace game
