/*
 * Moves a node by its own velocity and spin, one fixed step at a time. FixedUpdate passes the
 * engine's step length to Step, which updates velocity, then position, then ground contact,
 * rotation and sleep, in that order. Sleeping bodies leave Step at once, so code that writes
 * `velocity` directly on one must also call WakeUp.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
// A bounce slower than this (units per second) comes to rest instead.
constexpr float kSmallestBounce = 0.3f;
}  // namespace

void RigidBody::AddImpulse(const Vec3& velocityChange) {
  velocity += velocityChange;
  WakeUp();
}

void RigidBody::WakeUp() {
  sleeping_ = false;
  slowFor_ = 0.0f;
}

void RigidBody::Sleep() {
  sleeping_ = true;
  velocity = Vec3(0.0f);
  angularVelocity = Vec3(0.0f);
}

void RigidBody::FixedUpdate() {
  if (Engine* engine = GetEngine()) Step(engine->time.DeltaTime());
}

void RigidBody::Step(float seconds) {
  // Written as a negated comparison so that a NaN step is turned away along with zero and negative
  // ones.
  if (isKinematic || sleeping_ || !(seconds > 0.0f)) return;
  Node& node = GetNode();
  if (useGravity) velocity += gravity * seconds;
  // The floor at 0 matters for large values: drag 4 over 0.5 s gives -1, which would reverse the
  // motion.
  if (drag > 0.0f) velocity *= std::max(0.0f, 1.0f - drag * seconds);

  Vec3 position = node.Position() + velocity * seconds;
  grounded_ = false;
  if (useGround && position.y - radius <= groundHeight) {
    grounded_ = true;
    position.y = groundHeight + radius;
    if (velocity.y < 0.0f) velocity.y = -velocity.y * bounciness;
    // Landing at 0.9 with bounciness 0.3 gives 0.27, below the threshold, so the body rests.
    if (velocity.y < kSmallestBounce) velocity.y = 0.0f;
    const float keep = std::max(0.0f, 1.0f - groundFriction * seconds);
    velocity.x *= keep;
    velocity.z *= keep;
    angularVelocity *= keep;
  }
  node.SetPosition(position);

  const float spin = glm::length(angularVelocity);
  if (spin > 0.0f) {
    const Quat turn = glm::angleAxis(glm::radians(spin * seconds), angularVelocity / spin);
    node.SetRotation(turn * node.Rotation());
  }

  const bool slow = glm::length(velocity) < sleepSpeed && spin < sleepSpin;
  slowFor_ = slow ? slowFor_ + seconds : 0.0f;
  if (slow && grounded_ && slowFor_ >= sleepDelay) Sleep();
  // Without ground `grounded_` stays false, so floating bodies need this second way to sleep.
  if (slow && !useGround && !useGravity && slowFor_ >= sleepDelay) Sleep();
}

}  // namespace engine
