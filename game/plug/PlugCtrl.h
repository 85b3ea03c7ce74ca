#pragma once
// The component on every plug: turns presses, drags and taps into the puzzle's
// moves (lift, follow, snap, turn, go home), counts one move per release and
// keeps the state flags that its pin, probes and the plug manager read.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/plug/HoleType.h"
#include "game/plug/PlugCollisionState.h"
#include "game/plug/PlugMatchState.h"
#include "game/plug/PlugState.h"
#include "game/plug/PlugType.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Equipment;
class PlugPin;
class PlugCollision;
class PlugSocket;
class PlugLine;
class GuideStep;
class AudioManager;

class PlugCtrl : public engine::Component {
  COMPONENT_TYPE(PlugCtrl)

 public:
  // Configured in the level template.
  engine::Ref<Equipment> equipment;
  HoleType holeType = HoleType::Two;
  PlugType plugType = PlugType::Normal;
  HoleType selfPlugSocketHoleType = HoleType::Two;
  float tapTime = 0.3f;
  float offsetY = 0.3f;
  float offsetZ = 3.0f;
  float height = 0.5f;
  float moveSpeed = 10.0f;
  float turnSeed = 0.25f;

  // Found and recorded at start.
  engine::Ref<engine::Node> facade;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Node> pin;
  engine::Ref<PlugPin> plugPin;
  engine::Ref<PlugCollision> plugCollision;
  std::vector<engine::Ref<PlugSocket>> selfPlugSockets;
  engine::Ref<PlugLine> line;
  engine::Ref<GuideStep> guideStep;
  engine::Ref<AudioManager> audioManager;
  engine::Color initColor{1.0f};
  float initY = 0.0f;
  engine::Vec3 initPostion{0.0f};
  engine::Vec3 turnTarget{0.0f};

  // State.
  PlugState plugState = PlugState::Off;
  PlugMatchState matchState = PlugMatchState::No;
  PlugCollisionState collisionState = PlugCollisionState::No;
  bool mouseDown = false;
  bool isMoveing = false;
  bool isTweenMoveing = false;
  engine::TweenHandle plugTween;

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  void Init();
  void InitState();
  bool CheckMovable() const;
  void Unplug();
  void MoveUp();
  void FollowMouse();
  void ClickRotation();
  void ReturnInitPosition();

  void NormalColor();
  void PressColor();
  void MatchColor();
  void PlugInColor();
  void ErrorColor();
  void WinColor(float duration);
};

}  // namespace game
