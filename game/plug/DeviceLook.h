#pragma once
// What a device shows of its power, beside its `Equipment`: while the plug
// is on, the lit parts wear their lit material, the glow nodes show, the
// effects (a kettle's steam) play and the spinner (a fan's blades) turns;
// when the power goes, all of it goes back and the spinner runs down. It
// only watches the device's state, so the device keeps its own behaviour,
// and a still, unpowered device changes nothing from frame to frame.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/plug/PlugState.h"

namespace engine {
class MeshRenderer;
class Material;
class Node;
class ParticleSystem;
}  // namespace engine

namespace game {

class Equipment;

class DeviceLook : public engine::Component {
  COMPONENT_TYPE(DeviceLook)

 public:
  /// Parts that light up (a lamp's shade, a radio's dial, a kettle's light).
  std::vector<engine::Ref<engine::MeshRenderer>> lit;
  /// The lit parts' material while powered; their own one otherwise.
  std::shared_ptr<engine::Material> litMaterial;
  /// Nodes shown only while powered (a lamp's pool of light).
  std::vector<engine::Ref<engine::Node>> glow;
  /// Effects that play while powered (steam).
  std::vector<engine::Ref<engine::ParticleSystem>> effects;
  /// A node turned about its own up axis while powered (a fan's blades).
  engine::Ref<engine::Node> spinner;
  /// Degrees per second of the spinner at full speed.
  float spinSpeed = 540.0f;
  /// Seconds the spinner takes to come up to speed or to run down.
  float spinUp = 0.6f;

  /// Finds the device and shows it unpowered.
  void Start() override;
  /// Follows the device's power and turns the spinner.
  void Update() override;

  /// The spinner's speed now, degrees per second.
  float SpinRate() const { return spinRate_; }
  /// Whether the powered look is showing.
  bool ShowsPower() const { return shown_ == PlugState::On; }

 private:
  void Show(PlugState state);

  engine::Ref<Equipment> equipment_;
  std::vector<std::shared_ptr<engine::Material>> unlit_;
  PlugState shown_ = PlugState::Off;
  float spinRate_ = 0.0f;
};

}  // namespace game
