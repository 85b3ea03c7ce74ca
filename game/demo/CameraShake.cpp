/*
 * Gives two camera effects: a timed shake, made by switching on the CameraShakeEffect of the same
 * node, and a slow-motion moment in which the field of view moves by an offset and back. Start
 * records the resting view that the zoom leaves from and returns to, so it must run before
 * ChangeTimeScale. Both effects end through counter tweens, and the view is written to the lens
 * LensOwner names.
 */
#include "game/demo/CameraShake.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "game/ui/PlayerSettings.h"

namespace game {

namespace {

constexpr float kSlowMotionScale = 0.2f;

// A tween of a private counter from 0 to 1, tied to `owner`: only its end matters.
engine::TweenHandle Counter(const engine::Component& owner, float duration) {
  // The getter and setter share this value, so it lives as long as the tween holds them.
  auto value = std::make_shared<float>(0.0f);
  return engine::TweenEngine::Of(owner).To<float>([value] { return *value; },
                                                  [value](float v) { *value = v; }, 1.0f, duration,
                                                  owner.NodePtr());
}

}  // namespace

void CameraShake::Awake() {
  SingletonManager<CameraShake>::Awake();
  m_Effect = GetNode().GetComponent<engine::CameraShakeEffect>();
  if (engine::CameraShakeEffect* effect = m_Effect.Get())
    effect->SetEnabled(false);
  else
    engine::Log::Error("CameraShake on \"" + GetNode().Path() +
                       "\": no CameraShakeEffect on its node, so Shake does nothing; add one "
                       "beside the CameraShake");
}

void CameraShake::Start() {
  startView = CurrentFieldOfView();
}

// Null sends the callers to the main camera's own field of view, which they use only in
// NormalCamera mode.
engine::VirtualCamera* CameraShake::LensOwner() const {
  if (m_CameraType == CameraType::VirtualCamera) return mainVirtualCamera.Get();
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return nullptr;
  auto* brain = camera->GetNode().GetComponent<engine::CameraBrain>();
  if (!brain || !brain->IsActiveAndEnabled()) return nullptr;
  if (engine::VirtualCamera* live = brain->ActiveVirtualCamera()) return live;
  // Before the brain's first late update: the camera it is about to show.
  engine::Engine* engine = GetEngine();
  auto* rig = engine ? engine->FindService<engine::VirtualCameraRig>() : nullptr;
  return rig ? rig->HighestPriority() : nullptr;
}

float CameraShake::CurrentFieldOfView() const {
  if (engine::VirtualCamera* owner = LensOwner()) return owner->lens.fieldOfView;
  if (m_CameraType == CameraType::NormalCamera)
    if (engine::Camera* camera = mainCamera.Get()) return camera->fieldOfView;
  // With no lens to read, the stored value stands, so Start leaves `startView` as it was.
  return startView;
}

void CameraShake::Shake(const engine::Vec3& strength, float duration) {
  engine::CameraShakeEffect* effect = m_Effect.Get();
  if (!effect) return;
  // The player asked for less motion: the view stays still.
  if (PlayerSettings::ReducedMotion()) return;
  effect->strength = strength;
  effect->SetEnabled(true);
  // The callback holds a Ref, so an effect gone before the counter ends is skipped.
  engine::Ref<engine::CameraShakeEffect> ref(effect);
  Counter(*this, duration).OnComplete([ref] {
    if (engine::CameraShakeEffect* e = ref.Get()) e->SetEnabled(false);
  });
}

void CameraShake::ChangeTimeScale(float viewOffest, float duration) {
  // With a `startView` of 60 and an offset of 10, the view goes from 60 to 50, then back to 60; a
  // negative offset widens it first.
  const float narrowed = startView - viewOffest;
  DOFieldOfView(startView, narrowed, duration);
  engine::Ref<CameraShake> self(this);
  // The way back starts when a counter of the same length ends, so the view takes two durations
  // while the slow motion is set to end after one.
  Counter(*this, duration).OnComplete([self, narrowed, duration] {
    if (CameraShake* shake = self.Get()) shake->DOFieldOfView(narrowed, shake->startView, duration);
  });
  engine::Engine& running = OwnEngine();
  running.time.SetTimeScale(kSlowMotionScale);
  Counter(*this, duration).OnComplete([&running] { running.time.SetTimeScale(1.0f); });
}

void CameraShake::DOFieldOfView(float startValue, float endValue, float duration) {
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  if (engine::VirtualCamera* owner = LensOwner()) {
    engine::Ref<engine::VirtualCamera> ref(owner);
    // Set at once, so the tween's getter reads `startValue` and not the view the lens had before.
    owner->lens.fieldOfView = startValue;
    tweens.To<float>([ref] { return ref ? ref->lens.fieldOfView : 0.0f; },
                     [ref](float v) {
                       if (ref) ref->lens.fieldOfView = v;
                     },
                     endValue, duration, &owner->GetNode());
    return;
  }
  // In VirtualCamera mode with no virtual camera set, there is nothing to animate.
  if (m_CameraType != CameraType::NormalCamera) return;
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  engine::Ref<engine::Camera> ref(camera);
  camera->fieldOfView = startValue;
  tweens.To<float>([ref] { return ref ? ref->fieldOfView : 0.0f; },
                   [ref](float v) {
                     if (ref) ref->fieldOfView = v;
                   },
                   endValue, duration, &camera->GetNode());
}

}  // namespace game
