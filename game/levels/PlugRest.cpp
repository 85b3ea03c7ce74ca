#include "game/levels/PlugRest.h"

#include "engine/core/Node.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugPin.h"
#include "game/plug/PlugSocket.h"

namespace game {

PlugRest PlugRest::Of(PlugCtrl& plug, bool settling) {
  PlugRest rest;
  rest.plug = &plug;
  rest.position = plug.GetNode().Position();
  // A press does not stop a turn or a trip home: the rest they head for is
  // where the plug is, not the point of the flight it was picked up at.
  if (plug.isTweenMoveing || plug.returnTween.IsActive())
    rest.position = plug.initPostion;
  else if (plug.turnTween.IsActive())
    rest.position.y = plug.initY;
  rest.turnTarget = plug.turnTarget;
  if (const PlugPin* pin = plug.plugPin.Get()) {
    rest.socketTouched = pin->plugSocketTouched;
    const bool pulledIn = settling && !plug.mouseDown && !plug.IsTurningOrReturning() &&
                          plug.matchState == PlugMatchState::Yes &&
                          plug.collisionState == PlugCollisionState::No;
    if (plug.plugState == PlugState::On || pulledIn) rest.socketIn = pin->plugSocketTouched;
  }
  return rest;
}

bool PlugRest::PlaceDiffers() const {
  const PlugCtrl* p = plug.Get();
  if (!p) return false;
  const PlugPin* pin = p->plugPin.Get();
  const PlugSocket* now =
      p->plugState == PlugState::On && pin ? pin->plugSocketTouched.Get() : nullptr;
  return now != socketIn.Get();
}

}  // namespace game
