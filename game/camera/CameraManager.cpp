/*
 * Keeps virtual cameras listed by role and turns requests into changes of priority, follow target,
 * lens or framing offset. Lens, offset and follow requests go through CheckedCamera, which logs
 * when the role has no live camera, and then through SetCurrentCamera, which also refreshes
 * framingFollower for the offset tweens. Awake has to run first, because it fetches mainCamera and
 * cinemaBrain; without a brain the blend settings are skipped. Work that finishes later holds Ref
 * handles or copies instead of raw pointers, so a camera destroyed in the meantime is passed over.
 */
#include "game/camera/CameraManager.h"

#include <algorithm>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/ActionSequence.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenEngine.h"
#include "game/camera/PlayerController.h"
#include "game/common/ExtendTools.h"

namespace game {

namespace {

// The text says that the key does not exist in the dictionary; CheckedCamera logs it just before a
// line that names the node and the role.
constexpr const char* kMissingRole = "字典中不存在该Key值";
// How long a haul back keeps the Cut style and the zero dampings before the entry's own values
// return.
constexpr float kHaulBackSettleSeconds = 0.1f;

const char* RoleName(CameraType type) {
  return type == CameraType::MainCamera ? "MainCamera" : "AssistantCamera";
}

// The tween outlives this call, so it reaches the camera through a Ref: once the camera is gone
// the getter yields 0 and the setter does nothing.
engine::TweenHandle FieldOfViewTween(engine::VirtualCamera& camera, float view, float seconds) {
  engine::Ref<engine::VirtualCamera> ref(&camera);
  return engine::TweenEngine::Of(camera)
      .To<float>([ref] { return ref ? ref->lens.fieldOfView : 0.0f; },
                 [ref](float v) {
                   if (ref) ref->lens.fieldOfView = v;
                 },
                 view, seconds, &camera.GetNode())
      .SetEase(engine::Ease::Linear);
}

// Same scheme as FieldOfViewTween, applied to the follower's trackedObjectOffset. Callers check
// for a follower first, since the parameter is a reference.
engine::TweenHandle OffsetTween(engine::FramingFollower& stage, const engine::Vec3& offset,
                                float seconds) {
  engine::Ref<engine::FramingFollower> ref(&stage);
  return engine::TweenEngine::Of(stage)
      .To<engine::Vec3>([ref] { return ref ? ref->trackedObjectOffset : engine::Vec3(0.0f); },
                        [ref](engine::Vec3 v) {
                          if (ref) ref->trackedObjectOffset = v;
                        },
                        offset, seconds, &stage.GetNode())
      .SetEase(engine::Ease::Linear);
}

}  // namespace

void CameraManager::Awake() {
  mainCamera = engine::Camera::Main();
  if (engine::Camera* camera = mainCamera.Get())
    cinemaBrain = camera->GetNode().GetComponent<engine::CameraBrain>();
  if (!cinemaBrain)
    engine::Log::Error("CameraManager on \"" + GetNode().Path() +
                       "\": no CameraBrain on the camera tagged MainCamera, so blends keep "
                       "their own timing; add a CameraBrain beside the main Camera");
}

// A role that is already listed keeps its camera; to replace it, call RemoveCamera first. The new
// entry has CameraMessage's defaults, the Cut style and zero dampings, and those are what a later
// haul back restores for it.
void CameraManager::AddCamera(CameraType cameraType, engine::VirtualCamera* targetCamera) {
  if (DicIsHasCamera(cameraType)) return;
  CameraMessage message;
  message.CameraType = cameraType;
  message.Camera = targetCamera;
  cameraMess.push_back(message);
}

// Erases one entry, so if the scene lists the role twice, the second entry takes over.
void CameraManager::RemoveCamera(CameraType cameraType) {
  const auto it = std::find_if(cameraMess.begin(), cameraMess.end(),
                               [&](const CameraMessage& m) { return m.CameraType == cameraType; });
  if (it != cameraMess.end()) cameraMess.erase(it);
}

// The pointer leads into the cameraMess vector, so adding or removing a camera can invalidate it;
// use it at once or copy the entry.
const CameraMessage* CameraManager::GetCamera(CameraType cameraType) const {
  for (const CameraMessage& message : cameraMess)
    if (message.CameraType == cameraType) return &message;
  return nullptr;
}

bool CameraManager::DicIsHasCamera(CameraType cameraType) const {
  return GetCamera(cameraType) != nullptr;
}

// Tells two failures apart: a role without an entry logs the error and then an info line with the
// remedy, while an entry whose camera is unset or destroyed logs one error. Both give null, and
// callers that use the result stop there.
engine::VirtualCamera* CameraManager::CheckedCamera(CameraType cameraType) const {
  const CameraMessage* message = GetCamera(cameraType);
  if (!message) {
    engine::Log::Error(kMissingRole);
    engine::Log::Info(std::string("CameraManager on \"") + GetNode().Path() + "\" has no " +
                      RoleName(cameraType) +
                      " in cameraMess; list it in the scene or call "
                      "AddCamera first");
    return nullptr;
  }
  engine::VirtualCamera* camera = message->Camera.Get();
  if (!camera)
    engine::Log::Error(std::string("CameraManager on \"") + GetNode().Path() + "\": the " +
                       RoleName(cameraType) +
                       " entry has no live virtual camera; set its Camera in the scene");
  return camera;
}

// Sets both refs together so that framingFollower comes from the selected camera; null clears
// both.
void CameraManager::SetCurrentCamera(engine::VirtualCamera* targetCamera) {
  currentCamera = targetCamera;
  framingFollower = targetCamera ? targetCamera->Framing() : nullptr;
}

void CameraManager::CutCinemaCamera(CameraType cameraType, float cutTime,
                                    engine::BlendStyle cutEase, Callback startAction,
                                    Callback completedAction) {
  // Tests for an entry, not for a live camera. CheckedCamera is called here just for its log
  // lines, and neither callback runs for an unlisted role.
  if (!DicIsHasCamera(cameraType)) {
    CheckedCamera(cameraType);
    return;
  }
  if (startAction) startAction();
  // Completion is timed by a separate delay of cutTime and not reported by the blend, so it also
  // comes when there is no brain.
  if (completedAction)
    engine::ActionSequence::Delay(cutTime, std::move(completedAction)).Start(*this);
  // Looked up after startAction, because that callback may add or remove cameras and so move the
  // vector's elements.
  const CameraMessage* chosen = GetCamera(cameraType);
  // The brain's default blend must be set before the priorities change, so that the switch they
  // cause uses this time and style. The values stay on the brain afterwards.
  if (engine::CameraBrain* brain = cinemaBrain.Get()) {
    brain->defaultBlend.time = cutTime;
    brain->defaultBlend.style = cutEase;
  }
  // Compares entry addresses instead of roles, so when a role is listed twice just its first entry
  // gets 2. With main and assistant listed, choosing the assistant gives main 1 and assistant 2.
  for (CameraMessage& message : cameraMess)
    if (engine::VirtualCamera* camera = message.Camera.Get())
      camera->priority = &message == chosen ? 2 : 1;
}

void CameraManager::CutCinemaCamera(CameraType cameraType, float view, float cutTime,
                                    Callback completedCallback) {
  engine::VirtualCamera* camera = CheckedCamera(cameraType);
  if (!camera) return;
  SetCurrentCamera(camera);
  engine::TweenHandle tween = FieldOfViewTween(*camera, view, cutTime);
  if (completedCallback) tween.OnComplete(std::move(completedCallback));
}

void CameraManager::CutCinemaCamera(CameraType cameraType, const engine::Vec3& objOffset,
                                    float cutTime, Callback completedCallback) {
  engine::VirtualCamera* camera = CheckedCamera(cameraType);
  if (!camera) return;
  SetCurrentCamera(camera);
  // SetCurrentCamera has just refreshed this ref from the same camera, so an empty one means that
  // this camera has no follower.
  engine::FramingFollower* stage = framingFollower.Get();
  if (!stage) {
    engine::Log::Error("CameraManager: the " + std::string(RoleName(cameraType)) + " camera on \"" +
                       camera->GetNode().Path() +
                       "\" has no FramingFollower, so it has no offset to tween; add one");
    return;
  }
  engine::TweenHandle tween = OffsetTween(*stage, objOffset, cutTime);
  if (completedCallback) tween.OnComplete(std::move(completedCallback));
}

void CameraManager::CutCinemaCamera(CameraType cameraType, const engine::Vec3& objOffset,
                                    float view, float cutTime, Callback completedCallback) {
  engine::VirtualCamera* camera = CheckedCamera(cameraType);
  if (!camera) return;
  SetCurrentCamera(camera);
  engine::SequenceHandle sequence = engine::TweenEngine::Of(*this).Sequence();
  if (engine::FramingFollower* stage = framingFollower.Get()) {
    engine::TweenHandle offset = OffsetTween(*stage, objOffset, cutTime);
    // Copied, not moved, because the field of view tween below needs the callback too; with a
    // follower it therefore runs twice.
    if (completedCallback) offset.OnComplete(completedCallback);
    sequence.Append(offset);
    engine::TweenHandle fov = FieldOfViewTween(*camera, view, cutTime);
    if (completedCallback) fov.OnComplete(completedCallback);
    // Join starts this tween alongside the offset tween appended before it, so both run over the
    // same cutTime instead of one after the other.
    sequence.Join(fov);
    return;
  }
  // Without a position stage only the lens can move; it still reports once per tween asked for.
  engine::TweenHandle fov = FieldOfViewTween(*camera, view, cutTime);
  if (completedCallback) fov.OnComplete(completedCallback);
  sequence.Append(fov);
}

void CameraManager::SetFollowTarget(CameraType cameraType, engine::Node* followTarget) {
  engine::VirtualCamera* camera = CheckedCamera(cameraType);
  if (!camera) return;
  SetCurrentCamera(camera);
  camera->follow = followTarget;
}

void CameraManager::CutCameraClipPlane(CameraType cameraType, float endValue, float cutTime,
                                       Callback completedCallback) {
  engine::VirtualCamera* camera = CheckedCamera(cameraType);
  if (!camera) return;
  SetCurrentCamera(camera);
  engine::Ref<engine::VirtualCamera> ref(camera);
  // Unlike the two helpers above, this tween sets no ease of its own, so the tween engine's
  // default applies.
  engine::TweenHandle tween = engine::TweenEngine::Of(*this).To<float>(
      [ref] { return ref ? ref->lens.nearClipPlane : 0.0f; },
      [ref](float v) {
        if (ref) ref->lens.nearClipPlane = v;
      },
      endValue, cutTime, &camera->GetNode());
  if (completedCallback) tween.OnComplete(std::move(completedCallback));
}

void CameraManager::CutCamera(engine::Camera& targetCamera, bool isReset) {
  engine::Camera* main = mainCamera.Get();
  // The two depths trade places: a switch gives main -1 and the target 0, a reset gives main 0 and
  // the target -1. The target is set even when there is no main camera.
  if (main) main->depth = isReset ? 0.0f : -1.0f;
  targetCamera.depth = isReset ? -1.0f : 0.0f;
}

void CameraManager::HaulBackVirtualCameraByDampingZero() {
  engine::VirtualCamera* camera = CheckedCamera(CameraType::MainCamera);
  if (!camera) return;
  // The dereference cannot hit null, because CheckedCamera has just found this entry. It is copied
  // since the delayed callback runs when the vector may have changed.
  const CameraMessage message = *GetCamera(CameraType::MainCamera);
  if (engine::CameraBrain* brain = cinemaBrain.Get())
    brain->defaultBlend.style = engine::BlendStyle::Cut;
  engine::FramingFollower* stage = camera->Framing();
  // With zero damping the follower does not lag behind its target, so the jump to the player shows
  // no drift. This comes before the retargeting below.
  if (stage) stage->xDamping = stage->yDamping = stage->zDamping = 0.0f;
  if (PlayerController* player = PlayerController::Instance())
    SetFollowTarget(CameraType::MainCamera, &player->GetNode());
  else
    engine::Log::Error(
        "CameraManager.HaulBackVirtualCameraByDampingZero: no PlayerController "
        "in the scene, so the main camera keeps its target; tag the player's "
        "node with a PlayerController");
  engine::Ref<engine::CameraBrain> brainRef = cinemaBrain;
  engine::Ref<engine::FramingFollower> stageRef(stage);
  // Restores the entry's configured values, not those in force before the call, so a style set by
  // an earlier CutCinemaCamera is not brought back. Brain and follower are checked separately, as
  // either may be gone by then.
  ExtendTools::TweenForDelay(OwnEngine(), kHaulBackSettleSeconds, [brainRef, stageRef, message] {
    if (engine::CameraBrain* brain = brainRef.Get())
      brain->defaultBlend.style = message.blendDefinitionstyle;
    if (engine::FramingFollower* s = stageRef.Get()) {
      s->xDamping = message.XDamping;
      s->yDamping = message.YDamping;
      s->zDamping = message.ZDamping;
    }
  });
}

}  // namespace game
