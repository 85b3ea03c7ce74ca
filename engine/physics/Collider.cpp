#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int Collider::Layer() const { return GetNode().Layer(); }

PhysicsWorld* Collider::FindWorld() const {
  Scene* scene = GetNode().GetScene();
  Engine* engine = scene ? scene->GetEngine() : nullptr;
  return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = FindWorld()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
