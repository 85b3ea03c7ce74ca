#pragma once
// Base of the physics volumes on a node. A collider takes part in the physics
// world while it is enabled and its node is active in the hierarchy: triggers
// send enter, stay and exit notices to the components of both nodes of a
// contact, and solid (non-trigger) colliders are what ray casts and the
// pointer see. Its layer is its node's layer, read anew every step.
//
// Switching a collider off, deactivating its node or destroying it ends its
// contacts at once: the exit notices go out from its OnDisable (see
// PhysicsWorld for the rules).

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  /// Centre of the volume in the node's local space.
  Vec3 center{0.0f};
  /// A trigger senses overlaps and sends notices; ray casts pass through it.
  bool isTrigger = false;

  Collider() = default;
  /// Copies configuration only; a copy joins the physics world on its own.
  Collider(const Collider& other)
      : Component(other), center(other.center), isTrigger(other.isTrigger) {}

  /// The node's layer (0..31).
  int Layer() const;
  /// The volume in world space as the node stands now.
  virtual ColliderShape WorldShape() const = 0;
  /// Whether a physics world counts this collider now.
  bool InPhysicsWorld() const { return world_ != nullptr; }

  // Joining and leaving the world is tied to the enable hooks; they are final
  // so a subclass cannot forget them.
  void OnEnable() final;
  void OnDisable() final;

 protected:
  /// The node's local-to-world matrix, world rotation and lossy scale, found in
  /// one walk up the tree (the same values Node gives one by one).
  static void WorldPose(const Node& node, Mat4& toWorld, Quat& rotation, Vec3& lossyScale);
  /// WorldPose of this collider's node, remembered until the node or one above it
  /// moves: physics asks for every collider's shape at every step.
  void NodePose(Mat4& toWorld, Quat& rotation, Vec3& lossyScale) const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* FindWorld() const;

  // Set by the world while this collider is in it; the world clears them
  // when the collider leaves or the world goes away.
  PhysicsWorld* world_ = nullptr;
  std::uint32_t physicsId_ = 0;  // join number: order of joining the world
  std::size_t proxyIndex_ = 0;   // slot in the world's collider list
  // The node's pose as last worked out, and the node's world revision then
  // (0: never); a copy starts without one.
  mutable Mat4 poseToWorld_{1.0f};
  mutable Quat poseRotation_ = QuatIdentity();
  mutable Vec3 poseScale_{1.0f};
  mutable std::uint64_t poseRevision_ = 0;
};

}  // namespace engine
