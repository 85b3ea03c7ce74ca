/*
 * Runs one press at a time as a small state machine stepped once per PointerPhase call. A
 * button-down casts a ray and records the hit node's components; later calls send those same
 * components drag notices until the button is up, which sends the last notice and clears the
 * state.
 */
#include "engine/input/ScenePointerRouter.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

ScenePointerRouter::ScenePointerRouter(Engine& engine) : engine_(engine) {}

void ScenePointerRouter::PointerPhase() {
  const Input& input = engine_.input;
  if (input.GetMouseButtonDown(0)) {
    // A press whose release no frame saw still gets its up before the new one.
    if (pressing_) Send(Notice::Up);
    pressing_ = false;
    receivers_.clear();
    pressed_ = nullptr;
    // A claimed press leaves pressing_ false, so its held and release frames stop at the check
    // below.
    if (!input.PointerPressClaimed()) BeginPress();
    return;
  }
  if (!pressing_) return;
  if (input.GetMouseButton(0)) {
    Send(Notice::Drag);
    return;
  }
  // Sent before the state is cleared, so PressedNode still answers inside OnMouseUp.
  Send(Notice::Up);
  pressing_ = false;
  receivers_.clear();
  pressed_ = nullptr;
}

void ScenePointerRouter::BeginPress() {
  Camera* camera = Camera::Main();
  PhysicsWorld* world = engine_.FindService<PhysicsWorld>();
  // Returning before pressing_ is set makes a failed press silent through to its release.
  if (!camera || !world) return;
  const Ray ray = camera->ScreenPointToRay(engine_.input.MousePosition());
  const float range = camera->farClipPlane - camera->nearClipPlane;
  const auto hit = world->Raycast(ray, range, camera->cullingMask,
                                  hitTriggers ? TriggerQuery::Collide : TriggerQuery::Ignore);
  Collider* collider = hit ? hit->collider.Get() : nullptr;
  Node* node = collider ? collider->NodePtr() : nullptr;
  if (!node) return;
  pressed_ = node;
  for (const auto& component : node->Components()) receivers_.emplace_back(component.get());
  // Set only once the receivers are collected, and before the first notice goes out.
  pressing_ = true;
  Send(Notice::Down);
}

void ScenePointerRouter::Send(Notice notice) {
  // The list is fixed for the press; receivers destroyed by an earlier notice read null.
  for (const Ref<Component>& receiver : receivers_) {
    Component* component = receiver.Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    switch (notice) {
      case Notice::Down:
        component->OnMouseDown();
        break;
      case Notice::Drag:
        component->OnMouseDrag();
        break;
      case Notice::Up:
        component->OnMouseUp();
        break;
    }
  }
}

}  // namespace engine
