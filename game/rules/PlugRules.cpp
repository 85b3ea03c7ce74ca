#include "game/rules/PlugRules.h"

namespace game {

bool PlugRules::CanLift(PlugType type, int ownSockets, int ownSocketsTaken) {
  if (type == PlugType::Normal) return true;
  // Lifting a strip that holds a plug would leave that plug powered in a closed socket.
  return ownSockets > 0 && ownSocketsTaken == 0;
}

PlugRules::Release PlugRules::OnRelease(bool fits, bool blocked, bool moved) {
  if (fits && !blocked) return Release::PlugIn;
  return moved ? Release::GoHome : Release::Turn;
}

PlugRules::Arrival PlugRules::OnArrival(bool blocked) {
  return blocked ? Arrival::GoHome : Arrival::SwitchOn;
}

bool PlugRules::Heeds(bool socketTaken, bool ownSocket) {
  return !socketTaken && !ownSocket;
}

bool PlugRules::OwnSocketsOpen(bool stripPowered) {
  return stripPowered;
}

}  // namespace game
