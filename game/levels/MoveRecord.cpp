#include "game/levels/MoveRecord.h"

#include "engine/core/Node.h"
#include "game/plug/Equipment.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugLine.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugPin.h"
#include "game/plug/PlugSocket.h"

namespace game {

MoveRecord MoveRecord::Capture(PlugCtrl& plug) {
  MoveRecord record;
  record.plug = &plug;
  record.position = plug.GetNode().Position();
  // A press does not stop a turn or a trip home: the rest they head for is
  // where the plug was, not the point of the flight it was picked up at.
  if (plug.isTweenMoveing || plug.returnTween.IsActive())
    record.position = plug.initPostion;
  else if (plug.turnTween.IsActive())
    record.position.y = plug.initY;
  record.turnTarget = plug.turnTarget;
  if (const PlugPin* pin = plug.plugPin.Get()) {
    record.socketTouched = pin->plugSocketTouched;
    if (plug.plugState == PlugState::On) record.socketLeft = pin->plugSocketTouched;
  }
  return record;
}

bool MoveRecord::Restore(PlugManager* plugs) const {
  PlugCtrl* p = plug.Get();
  if (!p) return false;
  p->plugTween.Kill();
  p->turnTween.Kill();
  p->returnTween.Kill();
  // Out of the socket the move put it into: that socket is free again, the
  // device goes dark, a strip's own sockets close.
  if (p->plugState == PlugState::On) p->Unplug();
  p->mouseDown = false;
  p->isMoveing = false;
  p->outOfMovesPending = false;
  p->InitState();
  p->RestColor();

  engine::Node& node = p->GetNode();
  node.SetPosition(position);
  node.SetEulerAngles(turnTarget);
  p->turnTarget = turnTarget;

  PlugPin* pin = p->plugPin.Get();
  if (pin) pin->plugSocketTouched = socketTouched;
  PlugSocket* socket = socketLeft.Get();
  if (pin && socket) {
    // Counted first, as a plug-in is; the position before a move was no win,
    // so this never decides the level.
    if (plugs) plugs->AddSwitchOnPlug(p);
    p->plugState = PlugState::On;
    pin->plugSocketTouched = socketLeft;
    socket->SwitchOn(pin);
    p->PlugInColor();
    if (PlugLine* cable = p->line.Get()) cable->SwitchOnLine();
    if (Equipment* device = p->equipment.Get()) device->SwitchOn(0.3f);
    for (const auto& own : p->selfPlugSockets)
      if (PlugSocket* s = own.Get()) s->Open();
  }
  if (PlugLine* cable = p->line.Get()) cable->UpdateLine();
  return true;
}

}  // namespace game
