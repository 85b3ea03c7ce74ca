#pragma once
// One entry of the camera switcher's list: a virtual camera under its role,
// with the blend style and framing dampings it gets back after a hard cut to
// the player.

#include "engine/camera/BlendStyle.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraType.h"

namespace game {

struct CameraMessage {
  game::CameraType CameraType = game::CameraType::MainCamera;
  engine::Ref<engine::VirtualCamera> Camera;
  /// Blend style restored after a hard cut back to the player.
  engine::BlendStyle blendDefinitionstyle = engine::BlendStyle::Cut;
  /// Framing dampings restored after that cut.
  float XDamping = 0.0f;
  float YDamping = 0.0f;
  float ZDamping = 0.0f;

  /// Fields as scene files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("CameraType", &CameraMessage::CameraType)
        .Field("Camera", &CameraMessage::Camera)
        .Field("blendDefinitionstyle", &CameraMessage::blendDefinitionstyle)
        .Field("XDamping", &CameraMessage::XDamping)
        .Field("YDamping", &CameraMessage::YDamping)
        .Field("ZDamping", &CameraMessage::ZDamping);
  }
};

}  // namespace game
