#pragma once
// The scene's two camera effects: a short shake of the main camera (the
// shake effect beside it, given a strength and switched on for a while) and
// a slow-motion punch that narrows the field of view, runs the game at a
// fifth of its speed and then restores both. Each punch returns to the field
// of view taken when the scene started.
//
// A real camera driven by a CameraBrain gets its lens from the live virtual
// camera every late update, after the tweens have run; a tween on the real
// camera would be overwritten at once. So with NormalCamera the tween goes to
// the virtual camera that drives it, when there is one, and to the real
// camera itself otherwise.

#include "engine/camera/CameraShakeEffect.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fields/EnumNames.h"
#include "engine/render/Camera.h"
#include "game/core/SingletonManager.h"

namespace game {

class CameraShake : public SingletonManager<CameraShake> {
  COMPONENT_TYPE(CameraShake)

 public:
  /// Which kind of camera the effects work on.
  enum class CameraType { NormalCamera = 0, VirtualCamera = 1 };

  CameraType m_CameraType = CameraType::NormalCamera;
  /// The real camera used with NormalCamera.
  engine::Ref<engine::Camera> mainCamera;
  /// The virtual camera used with VirtualCamera.
  engine::Ref<engine::VirtualCamera> mainVirtualCamera;
  /// Field of view (degrees) taken when the scene starts.
  float startView = 60.0f;
  /// The shake effect on this node, taken at wake.
  engine::Ref<engine::CameraShakeEffect> m_Effect;

  /// Registers and takes the shake effect (switched off until a shake).
  void Awake() override;
  /// Takes the starting field of view.
  void Start() override;

  /// Shakes the camera with `strength` for `duration` seconds.
  void Shake(const engine::Vec3& strength, float duration = 0.3f);
  /// Narrows the view by viewOffest degrees in slow motion, then restores view and speed.
  void ChangeTimeScale(float viewOffest, float duration = 0.3f);
  /// Tweens the chosen camera's field of view from startValue to endValue.
  void DOFieldOfView(float startValue, float endValue, float duration);

  /// The field of view the chosen camera shows now.
  float CurrentFieldOfView() const;

 private:
  /// The virtual camera whose lens decides what the chosen camera shows, or null
  /// when a real camera is on its own.
  engine::VirtualCamera* LensOwner() const;
};

}  // namespace game

ENUM_NAMES(game::CameraShake::CameraType,
           {game::CameraShake::CameraType::NormalCamera, "NormalCamera"},
           {game::CameraShake::CameraType::VirtualCamera, "VirtualCamera"})
