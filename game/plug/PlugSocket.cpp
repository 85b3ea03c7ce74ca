/*
 * Switches a socket between its states by changing plugState, the node's layer and the collider
 * together; a change to one of them alone would let pins and the socket disagree. Awake must find
 * the collider first, since without it the state changes still happen but the collider step is
 * skipped. PlugPin drives SwitchOn and SwitchOff, and calls Open on a strip's own sockets once the
 * strip has power.
 */
#include "game/plug/PlugSocket.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/NameCode.h"
#include "game/plug/PlugPin.h"
#include "game/plug/SkinManager.h"

namespace game {

void PlugSocket::Awake() {
  boxCollider = GetNode().GetComponent<engine::BoxCollider>();
  if (!boxCollider)
    engine::Log::Error("PlugSocket on \"" + GetNode().Path() +
                       "\" has no BoxCollider on its node: no pin can find it; add one");
  SetMaterial();
}

void PlugSocket::Open() {
  // Re-powering a strip must not free a socket that still holds a plug.
  if (plugState == PlugState::On) return;
  GetNode().SetLayer(NameCode::LayerPlugSocket);
  SetColliderEnabled(true);
}

void PlugSocket::Close() {
  plugState = PlugState::Off;
  GetNode().SetLayer(NameCode::LayerDefault);
  SetColliderEnabled(false);
}

void PlugSocket::SwitchOn(PlugPin* plugPin) {
  plugState = PlugState::On;
  // Remembered so that PlugPin::SwitchOff can tell whether this socket is its own to free.
  pin = plugPin;
  GetNode().SetLayer(NameCode::LayerPlugCollision);
  SetColliderEnabled(false);
}

void PlugSocket::SwitchOff() {
  plugState = PlugState::Off;
  pin = nullptr;
  GetNode().SetLayer(NameCode::LayerPlugSocket);
  SetColliderEnabled(true);
}

void PlugSocket::SetMaterial() {
  // Stored even when no skin manager exists, because PlugPin::Fits reads the hole's direction from
  // it and refuses a socket without one.
  hole = GetNode().FindChild(NameCode::ObjHole);
  engine::Node* holeNode = hole.Get();
  if (!holeNode) {
    engine::Log::Error("PlugSocket on \"" + GetNode().Path() +
                       "\" has no child \"Hole\": it fits no pin; every socket template needs one");
    return;
  }
  SkinManager* skin = SkinManager::Instance();
  auto* renderer = holeNode->GetComponentInChildren<engine::MeshRenderer>(true);
  // Uses holeType as it is at this moment; after a later change the old layout stays visible until
  // this method is called again.
  if (skin && renderer)
    if (auto material = skin->GetHoleByHoleType(holeType)) renderer->SetMaterial(material);
}

void PlugSocket::SetColliderEnabled(bool enabled) {
  if (engine::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(enabled);
}

}  // namespace game
