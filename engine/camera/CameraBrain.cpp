#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraShakeEffect.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRig.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
constexpr float kBlendTimeTolerance = 1e-5f;
}  // namespace

void CameraBrain::OnDisable() {
  // Switched back on, the brain blends from wherever the Camera is by then.
  live_ = nullptr;
  blending_ = false;
  blendFrom_ = nullptr;
}

void CameraBrain::LateUpdate() {
  Engine* engine = GetEngine();
  if (!engine) return;
  if (Camera* camera = GetNode().GetComponent<Camera>()) {
    Drive(*camera, ignoreTimeScale ? engine->time.UnscaledDeltaTime() : engine->time.DeltaTime());
  } else if (!reportedMissingCamera_) {
    reportedMissingCamera_ = true;
    Log::Error("CameraBrain on '" + GetNode().Path() +
               "' has no Camera on its node to drive; add a Camera to that node");
  }
  if (auto* shake = GetNode().GetComponent<CameraShakeEffect>(); shake && shake->Enabled())
    shake->ApplyShake();
}

void CameraBrain::Drive(Camera& camera, float deltaTime) {
  VirtualCameraRig* rig = GetNode().GetScene()->GetEngine()->FindService<VirtualCameraRig>();
  VirtualCamera* next = nullptr;
  if (rig) {
    // Standby cameras keep tracking too, so a blend toward one starts from a settled view.
    // By index: an update moves nodes only, but the list is re-read on every step all the same.
    const float aspect = camera.Aspect();
    for (std::size_t i = 0; i < rig->ActiveCameras().size(); ++i)
      if (VirtualCamera* c = rig->ActiveCameras()[i].Get())
        c->UpdateState(deltaTime, aspect, camera.orthographic);
    next = rig->HighestPriority();
  }
  const bool switched = next != live_.Get();
  if (switched) SwitchTo(next, camera);
  VirtualCamera* live = live_.Get();
  if (!live) return;

  CameraState state = live->State();
  if (blending_) {
    // The frame of the change shows the old view; time counts from the next one.
    if (!switched) blendElapsed_ += deltaTime;
    // Frame deltas summed in floats fall a hair short of round blend times.
    if (blendElapsed_ >= blend_.time - kBlendTimeTolerance) {
      blending_ = false;
      blendFrom_ = nullptr;
    } else {
      const VirtualCamera* from = blendFrom_.Get();
      if (from && from->IsActiveAndEnabled()) blendFromState_ = from->State();
      state = CameraState::Lerp(blendFromState_, state, blend_.Weight(blendElapsed_ / blend_.time));
    }
  }
  output_ = state;
  output_.ApplyTo(camera);
}

void CameraBrain::SwitchTo(VirtualCamera* next, const Camera& camera) {
  VirtualCamera* previous = live_.Get();
  const bool wasBlending = blending_;
  live_ = next;
  blending_ = false;
  blendFrom_ = nullptr;
  if (!next) return;
  const bool first = !hasShownCamera_;
  hasShownCamera_ = true;
  blend_ = defaultBlend;
  if (first || blend_.IsCut()) return;

  blending_ = true;
  blendElapsed_ = 0.0f;
  blendFromState_ = CameraState::FromCamera(camera);
  if (!wasBlending && previous && previous->IsActiveAndEnabled()) {
    blendFrom_ = previous;
    blendFromState_ = previous->State();
  }
}

}  // namespace engine
