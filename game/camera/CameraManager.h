#pragma once
// The switcher of named virtual cameras: it keeps a main and an assistant
// camera under their roles, blends the view between them by raising the
// chosen one's priority, retargets them and animates their lens and framing
// offset. The area unlocks glance at a newly opened item with the assistant
// camera and come back to the main one.
//
// Priorities: the chosen camera gets 2 and every other listed camera 1, so a
// virtual camera that is not in the list (left at the default priority of 0)
// never outranks the switcher's choice. Every operation on a role that is not
// listed writes one error line and changes nothing. Tweens of the lens and
// offset are tied to the camera's node, so a destroyed camera simply stops
// them.

#include <functional>
#include <vector>

#include "engine/camera/BlendStyle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraMessage.h"
#include "game/camera/CameraType.h"
#include "game/core/BaseFuncManager.h"

namespace engine {
class Camera;
class CameraBrain;
class FramingFollower;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraManager : public BaseFuncManager {
  COMPONENT_TYPE(CameraManager)

 public:
  using Callback = std::function<void()>;

  /// The listed cameras, first of each role wins.
  std::vector<CameraMessage> cameraMess;
  /// The real camera the brain drives, taken at wake.
  engine::Ref<engine::Camera> mainCamera;
  /// The position stage of the camera last selected.
  engine::Ref<engine::FramingFollower> framingFollower;
  /// The brain on the main camera, taken at wake.
  engine::Ref<engine::CameraBrain> cinemaBrain;
  /// The virtual camera last selected.
  engine::Ref<engine::VirtualCamera> currentCamera;

  /// Takes the main camera and its brain.
  void Awake() override;

  /// The virtual camera last selected, or null.
  engine::VirtualCamera* CurrentCamera() const { return currentCamera.Get(); }

  /// Lists a camera under a role unless that role is listed already.
  void AddCamera(CameraType cameraType, engine::VirtualCamera* targetCamera);
  /// Drops the first entry of a role.
  void RemoveCamera(CameraType cameraType);
  /// The first entry of a role, or null.
  const CameraMessage* GetCamera(CameraType cameraType) const;
  /// Whether a role is listed.
  bool DicIsHasCamera(CameraType cameraType) const;
  /// Selects a camera for the lens and offset operations.
  void SetCurrentCamera(engine::VirtualCamera* targetCamera);

  /// Blends the view to the camera of a role over cutTime with cutEase.
  void CutCinemaCamera(CameraType cameraType, float cutTime = 0.5f,
                       engine::BlendStyle cutEase = engine::BlendStyle::EaseIn,
                       Callback startAction = {}, Callback completedAction = {});
  /// Tweens the lens field of view of a role's camera to `view`.
  void CutCinemaCamera(CameraType cameraType, float view, float cutTime,
                       Callback completedCallback = {});
  /// Tweens the framing offset of a role's camera to objOffset.
  void CutCinemaCamera(CameraType cameraType, const engine::Vec3& objOffset, float cutTime,
                       Callback completedCallback = {});
  /// Tweens both the framing offset and the field of view; the callback runs once per tween.
  void CutCinemaCamera(CameraType cameraType, const engine::Vec3& objOffset, float view,
                       float cutTime, Callback completedCallback = {});
  /// Makes a role's camera follow another node.
  void SetFollowTarget(CameraType cameraType, engine::Node* followTarget);
  /// Tweens the near clip plane of a role's camera to endValue.
  void CutCameraClipPlane(CameraType cameraType, float endValue, float cutTime,
                          Callback completedCallback = {});
  /// Swaps which real camera draws on top: targetCamera, or the main one when isReset.
  void CutCamera(engine::Camera& targetCamera, bool isReset);
  /// Hard cut of the main camera back onto the player, dampings restored 0.1 s later.
  void HaulBackVirtualCameraByDampingZero();

 private:
  /// The camera of a listed role, or null with the error line when the role is not listed.
  engine::VirtualCamera* CheckedCamera(CameraType cameraType) const;
};

}  // namespace game
