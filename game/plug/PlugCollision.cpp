/*
 * Turns contact with the blocker layer into SetBlocked calls on the plug, and lets a caller switch
 * one of the probe's own boxes by position. Start fills the plug reference and the box list that
 * the other methods read.
 */
#include "game/plug/PlugCollision.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/NameCode.h"
#include "game/plug/PlugCtrl.h"

namespace game {

void PlugCollision::Start() {
  plugCtrl = GetNode().GetComponentInParent<PlugCtrl>();
  if (!plugCtrl)
    engine::Log::Error("PlugCollision on \"" + GetNode().Path() +
                       "\" has no PlugCtrl on its node or above: the probe does nothing");
  colliders.clear();
  for (engine::BoxCollider* box : GetNode().GetComponentsInChildren<engine::BoxCollider>())
    colliders.emplace_back(box);
}

// The mark is set again on each call, so leaving one of two touched blockers clears it just until
// the other reports.
void PlugCollision::OnTriggerStay(engine::Collider& other) {
  if (other.GetNode().Layer() != NameCode::LayerPlugCollision) return;
  if (PlugCtrl* plug = plugCtrl.Get()) plug->SetBlocked(true);
}

void PlugCollision::OnTriggerExit(engine::Collider& other) {
  if (other.GetNode().Layer() != NameCode::LayerPlugCollision) return;
  if (PlugCtrl* plug = plugCtrl.Get()) plug->SetBlocked(false);
}

void PlugCollision::SetColliderActive(const engine::Vec3& pos, bool value) {
  engine::BoxCollider* chosen = nullptr;
  for (const auto& entry : colliders) {
    engine::BoxCollider* box = entry.Get();
    if (!box) continue;
    const engine::Vec3 d = box->GetNode().Position() - pos;
    // Squared distance against about 1e-10, so a box matches within roughly 0.00001 units: an
    // offset of 0.00002 gives 4e-10 and fails. The first match wins.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f) {
      chosen = box;
      break;
    }
  }
  if (!chosen) {
    engine::Log::Info("SetColliderActive: no collider of the probe stands at that position");
    return;
  }
  chosen->SetEnabled(value);
  engine::Log::Info("SetColliderActive:" + chosen->GetNode().Name() + "=" +
                    (value ? "True" : "False"));
}

}  // namespace game
