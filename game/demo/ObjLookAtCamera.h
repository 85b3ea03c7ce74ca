#pragma once
// Turns its node every frame to face a camera (the main camera unless one is
// set). With `selectXYZ` naming an axis, the aim is the camera moved level with
// the node along that axis, so the node turns about that axis only and stays
// upright otherwise; with None it faces the camera squarely.
//
// When the camera lies along the named axis alone (straight above for y), the
// level point is the node itself and there is nothing to aim at; the node then
// faces the camera squarely instead of keeping a stale turn.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/visual/SelectXYZ.h"

namespace game {

class ObjLookAtCamera : public engine::Component {
  COMPONENT_TYPE(ObjLookAtCamera)

 public:
  /// The camera to face; the main camera when unset.
  engine::Ref<engine::Camera> cameraToLookAt;
  SelectXYZ selectXYZ = SelectXYZ::None;

  /// Faces the camera.
  void Update() override;

  /// The world point a node at `node` aims at for a camera at `camera`.
  static engine::Vec3 AimPoint(const engine::Vec3& node, const engine::Vec3& camera,
                               SelectXYZ select);
};

}  // namespace game
