/*
 * Ties a collider to the physics world through its enable hooks and supplies the node pose that
 * shapes are built from, recomputed only when the node's world revision changes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::WorldPose(const Node& node, Mat4& toWorld, Quat& rotation, Vec3& lossyScale) {
  toWorld = node.LocalMatrix();
  rotation = node.LocalRotation();
  lossyScale = node.LocalScale();
  for (const Node* up = node.Parent(); up; up = up->Parent()) {
    toWorld = up->LocalMatrix() * toWorld;
    rotation = up->LocalRotation() * rotation;
    // Multiplied per component, ignoring rotations between levels: a parent's (2, 1, 1) over a
    // child's (3, 1, 1) gives (6, 1, 1).
    lossyScale = up->LocalScale() * lossyScale;
  }
  rotation = glm::normalize(rotation);
}

void Collider::NodePose(Mat4& toWorld, Quat& rotation, Vec3& lossyScale) const {
  const Node& node = GetNode();
  const std::uint64_t revision = node.WorldRevision();
  if (revision != poseRevision_) {
    WorldPose(node, poseToWorld_, poseRotation_, poseScale_);
    poseRevision_ = revision;
  }
  toWorld = poseToWorld_;
  rotation = poseRotation_;
  lossyScale = poseScale_;
}

int Collider::Layer() const {
  return GetNode().Layer();
}

PhysicsWorld* Collider::FindWorld() const {
  Engine* engine = GetEngine();
  return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = FindWorld()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  // Uses the world actually joined, not a fresh lookup; null when enabling found none or the world
  // has gone.
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
