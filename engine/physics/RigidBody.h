#pragma once
// A small falling body for debris and props that tumble: gravity, a linear
// velocity, a spin, a flat ground at a fixed height and sleep. It moves its
// node's world position and rotation in every fixed step (so it follows the
// time scale and stops with it) and meets nothing but the ground: debris
// pieces pass through each other, which nobody notices in a shower of bits.
//
// Ground contact: when the body's lowest point (`radius` below its centre)
// would go under `groundHeight`, it is put back on the ground and its downward
// speed turns into an upward one times `bounciness` (too slow a bounce simply
// stops). While it touches the ground its sliding speed and spin fade with
// `groundFriction` per second. A body slower than `sleepSpeed` and spinning
// less than `sleepSpin` for `sleepDelay` seconds falls asleep: it stops and is
// skipped until WakeUp or an impulse.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RigidBody : public Component {
  COMPONENT_TYPE(RigidBody)
 public:
  /// World units per second.
  Vec3 velocity{0.0f};
  /// Spin about a world axis: direction is the axis, length is degrees per second.
  Vec3 angularVelocity{0.0f};
  bool useGravity = true;
  /// Acceleration of gravity, world units per second squared.
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  /// A kinematic body is moved by hand only.
  bool isKinematic = false;
  /// Fraction of linear speed lost per second in the air.
  float drag = 0.0f;
  /// Whether the body meets the ground plane.
  bool useGround = true;
  /// World height of the ground plane.
  float groundHeight = 0.0f;
  /// Distance from the node's position down to the body's lowest point.
  float radius = 0.5f;
  /// Share of the downward speed kept as upward speed on touching the ground (0..1).
  float bounciness = 0.3f;
  /// Sliding speed and spin lost per second while on the ground, as a fraction.
  float groundFriction = 4.0f;
  /// Below this speed (units per second) and spin (degrees per second) a body may sleep.
  float sleepSpeed = 0.05f;
  float sleepSpin = 5.0f;
  /// Seconds a body must stay that slow before it sleeps.
  float sleepDelay = 0.5f;

  /// Adds a change of velocity at once, and wakes the body.
  void AddImpulse(const Vec3& velocityChange);
  /// Lets a sleeping body move again.
  void WakeUp();
  /// Stops the body and sends it to sleep.
  void Sleep();
  /// Whether the body sleeps.
  bool IsSleeping() const { return sleeping_; }
  /// Whether the body touched the ground in the last step.
  bool IsGrounded() const { return grounded_; }

  /// Advances the body by one step of `seconds`.
  void Step(float seconds);
  /// Advances by the fixed step.
  void FixedUpdate() override;

 private:
  bool sleeping_ = false;
  bool grounded_ = false;
  float slowFor_ = 0.0f;
};

}  // namespace engine
