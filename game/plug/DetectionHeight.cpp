/*
 * Raises the held plug while this node's trigger overlaps the marker or socket layer, and puts it
 * back on exit. Start caches the PlugCtrl that both callbacks steer through; with none found, or
 * with mouseDown false, they return without touching anything.
 */
#include "game/plug/DetectionHeight.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "game/common/NameCode.h"
#include "game/plug/PlugCtrl.h"

namespace game {

using engine::Vec3;

void DetectionHeight::Start() {
  plugCtrl = GetNode().GetComponentInParent<PlugCtrl>();
  if (!plugCtrl)
    engine::Log::Error("DetectionHeight on \"" + GetNode().Path() +
                       "\" has no PlugCtrl on its node or above: the probe does nothing");
}

void DetectionHeight::OnTriggerStay(engine::Collider& other) {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug || !plug->mouseDown) return;
  const int layer = other.GetNode().Layer();
  if (layer != NameCode::LayerDetectionHeight && layer != NameCode::LayerPlugSocket) return;
  engine::Node& plugNode = plug->GetNode();
  const float floor = other.GetNode().Position().y + plug->height + plug->offsetY;
  const Vec3 current = plugNode.Position();
  // A plug already high enough is left alone, so over two colliders of different heights the
  // higher one decides.
  if (current.y >= floor) return;
  const Vec3 probe = GetNode().Position();
  const Vec3 target(probe.x, floor, probe.z);
  const float step = OwnEngine().time.DeltaTime();
  // The share of the gap closed per call: a 0.02 s step at moveSpeed 4 gives 0.02 * 4 * 5 = 0.4.
  // The clamp stops a long step from overshooting.
  const float t = std::clamp(step * plug->moveSpeed * 5.0f, 0.0f, 1.0f);
  plugNode.SetPosition(current + (target - current) * t);
}

void DetectionHeight::OnTriggerExit(engine::Collider& /*other*/) {
  PlugCtrl* plug = plugCtrl.Get();
  if (!plug || !plug->mouseDown) return;
  const Vec3 probe = GetNode().Position();
  plug->GetNode().SetPosition(Vec3(probe.x, plug->initY + plug->offsetY, probe.z));
}

}  // namespace game
