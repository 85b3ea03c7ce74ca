#pragma once
// Moves the template's character by dragging anywhere on the screen, the way
// a thumb stick works: the press point is the stick's centre and the pointer's
// offset from it is the direction to walk in, turned into the ground plane
// through the main camera's view. The walking speed is the speed upgrade's
// value at its current level, followed as the player buys levels; without
// upgrade tables the configured speed stays. A press the interface takes never
// moves the character. While the character walks, the player's animator
// wrapper (PlayerAniCon) beside it is told to run; without one, an animator
// beside it gets the Bool "Run" directly. Solid box colliders of the scene
// (walls) stop the character's own collider, and it never leaves its walking
// area (the board), so a long drag cannot carry it off the stage.

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace game {

class PlayerAniCon;

class PlayerDragMove : public engine::Component {
  COMPONENT_TYPE(PlayerDragMove)

 public:
  /// World units per second; replaced by the speed upgrade's value when there is one.
  float speed = 3.0f;
  /// Screen pixels the pointer must leave the press point by before the character walks.
  float deadZone = 12.0f;
  /// Degrees per second the character turns towards where it walks.
  float turnSpeed = 720.0f;
  /// The lowest world x (in x) and z (in y) the character's position may take.
  engine::Vec2 areaMin{std::numeric_limits<float>::lowest()};
  /// The highest world x (in x) and z (in y) the character's position may take.
  engine::Vec2 areaMax{std::numeric_limits<float>::max()};
  /// The animator that shows walking, found beside this component at creation.
  engine::Ref<engine::Animator> animator;
  /// The player's animator wrapper, found beside this component at creation; preferred.
  engine::Ref<PlayerAniCon> aniCon;

  /// Creation: finds the animator wrapper and the animator.
  void Awake() override;
  /// First frame: follows the speed upgrade when the scene has one.
  void Start() override;
  /// Reads the drag and walks.
  void Update() override;

  /// The ground direction (unit length, y = 0) for a screen offset seen through a camera
  /// turned by `cameraRotation`, or zero when the offset is within `deadZonePixels`.
  static engine::Vec3 GroundDirection(const engine::Vec2& screenOffset,
                                      const engine::Quat& cameraRotation, float deadZonePixels);
  /// Whether a drag is under way (a press that the interface did not take).
  bool Dragging() const { return dragging_; }

 private:
  void ApplySpeedLevel(int level);
  // Pushes the character out of every solid box it walked into, then into its area.
  void KeepOutOfWalls();
  void SetRunning(bool running);

  bool dragging_ = false;
  bool running_ = false;
  engine::Vec2 pressPoint_{0.0f};
  engine::Ref<engine::BoxCollider> body_;
  std::vector<engine::Ref<engine::BoxCollider>> walls_;
};

}  // namespace game
