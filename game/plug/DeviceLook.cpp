/*
 * Mirrors a device's plugState onto materials, nodes, effects and a turning node. Start has to run
 * first, because it caches the device and the materials that Show later restores. Update calls
 * Show when the state differs from shown_, then eases spinRate_ towards its target.
 */
#include "game/plug/DeviceLook.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/plug/Equipment.h"

namespace game {

void DeviceLook::Start() {
  equipment_ = engine::Ref<Equipment>(GetNode().GetComponent<Equipment>());
  unlit_.clear();
  // Empty slots are stored as null too, so that unlit_[i] stays the partner of lit[i] in Show.
  for (const auto& part : lit) unlit_.push_back(part ? part->sharedMaterial : nullptr);
  Show(PlugState::Off);
}

void DeviceLook::Update() {
  const Equipment* device = equipment_.Get();
  const PlugState state = device ? device->plugState : PlugState::Off;
  if (state != shown_) Show(state);
  // The blades come up to speed and run down rather than jumping; at rest nothing moves.
  const float target = state == PlugState::On ? spinSpeed : 0.0f;
  if (spinRate_ == target && spinRate_ == 0.0f) return;
  engine::Node* blades = spinner.Get();
  if (!blades) return;
  const float dt = OwnEngine().time.DeltaTime();
  // The change of speed this frame: with the defaults, 0.1 s gives 540 * 0.1 / 0.6 = 90 degrees
  // per second. A spinUp of zero or less makes the step the full speed, reached in one frame.
  const float step = spinUp > 0.0f ? spinSpeed * dt / spinUp : spinSpeed;
  spinRate_ =
      spinRate_ < target ? std::min(target, spinRate_ + step) : std::max(target, spinRate_ - step);
  blades->SetLocalRotation(blades->LocalRotation() *
                           engine::QuatFromEuler(engine::Vec3(0.0f, spinRate_ * dt, 0.0f)));
}

void DeviceLook::Show(PlugState state) {
  shown_ = state;
  const bool on = state == PlugState::On;
  for (std::size_t i = 0; i < lit.size(); ++i)
    if (engine::MeshRenderer* part = lit[i].Get())
      part->SetMaterial(on && litMaterial ? litMaterial : unlit_[i]);
  for (const auto& node : glow)
    if (engine::Node* n = node.Get()) n->SetActive(on);
  for (const auto& effect : effects)
    if (engine::ParticleSystem* system = effect.Get()) {
      if (on)
        system->Play();
      else
        system->Stop();
    }
}

}  // namespace game
