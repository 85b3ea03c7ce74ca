#include "game/levels/MoveRecord.h"

#include "engine/core/Node.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugSocket.h"

namespace game {

MoveRecord MoveRecord::Capture(PlugCtrl& plug) {
  MoveRecord record;
  record.plug = &plug;
  record.position.push_back(PlugRest::Of(plug, false));
  if (const PlugManager* level = plug.GetNode().GetComponentInParent<PlugManager>())
    for (PlugCtrl* other : level->GetNode().GetComponentsInChildren<PlugCtrl>())
      if (other != &plug) record.position.push_back(PlugRest::Of(*other, true));
  return record;
}

bool MoveRecord::Restore() const {
  if (!plug) return false;
  std::vector<const PlugRest*> back;
  for (const PlugRest& rest : position)
    if (rest.plug && (rest.plug == plug || rest.PlaceDiffers())) back.push_back(&rest);
  // Every plug out first, so that a socket the move handed to another plug is free
  // again when its earlier plug goes back in.
  for (const PlugRest* rest : back) rest->plug->StopForUndo();
  for (const PlugRest* rest : back)
    rest->plug->RestForUndo(rest->position, rest->turnTarget, rest->socketTouched.Get(),
                            rest->socketIn.Get());
  return true;
}

}  // namespace game
