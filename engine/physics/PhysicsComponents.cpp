/*
 * Binds field names to the public members of the two collider types and the rigid body, one
 * chained registration per type. The member pointers tie each name to its storage, so renaming a
 * member leaves the name string as it was.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<BoxCollider>()
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("isTrigger", &BoxCollider::isTrigger);
  // Shares the names center and isTrigger with the box, but its extent is a single radius instead
  // of a size.
  registry.Register<SphereCollider>()
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius)
      .Field("isTrigger", &SphereCollider::isTrigger);
  registry.Register<RigidBody>()
      .Field("velocity", &RigidBody::velocity)
      .Field("angularVelocity", &RigidBody::angularVelocity)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("drag", &RigidBody::drag)
      .Field("useGround", &RigidBody::useGround)
      .Field("groundHeight", &RigidBody::groundHeight)
      .Field("radius", &RigidBody::radius)
      .Field("bounciness", &RigidBody::bounciness)
      .Field("groundFriction", &RigidBody::groundFriction);
}

}  // namespace engine
