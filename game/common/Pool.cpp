/*
 * Keeps a queue of template copies and hands them out, making a new copy when the queue cannot
 * supply one. Initialize fills the queue with inactive copies; the PreparedObject forms build on
 * one another, each adding one setting to the object AvailableObject chose. With repeat on, a
 * handed-out object stays queued for reuse once deactivated; with it off, it leaves the queue.
 */
#include "game/common/Pool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void Pool::Describe(engine::StructFields<Pool>& fields) {
  fields.Field("size", &Pool::size)
      .Field("poolType", &Pool::poolType)
      .Field("templateNode", &Pool::templateNode)
      .Field("repeat", &Pool::repeat);
}

std::string Pool::Key() const {
  const engine::Node* node = templateNode.Get();
  return node ? node->Name() : std::string();
}

void Pool::Initialize(engine::Engine& engine, engine::Node* newParent) {
  engine_ = &engine;
  queue.clear();
  if (newParent) parent = newParent;
  for (int i = 0; i < size; ++i) {
    engine::Node* copy = Copy();
    if (!copy) return;  // Copy has said why; more attempts would only repeat it
    queue.emplace_back(copy);
  }
}

engine::Node* Pool::Copy() {
  const engine::Node* original = templateNode.Get();
  if (!original) {
    engine::Log::Error(
        "Pool: no template node to copy (none was set, or it was destroyed); set templateNode of "
        "this pool in the LPoolManager's pools");
    return nullptr;
  }
  // Lets a pool copy before Initialize has given it an engine, by using the template's own.
  engine::Engine* engine = engine_ ? engine_ : original->GetEngine();
  engine::Node* copy = engine ? engine->Instantiate(*original, parent.Get()) : nullptr;
  if (!copy) {
    engine::Log::Error("Pool \"" + Key() +
                       "\": the template could not be copied (the pool's parent is going away, "
                       "or the copy removed itself as it was made); no copy handed out");
    return nullptr;
  }
  copy->SetActive(false);
  return copy;
}

// Cleaning the front is enough because AvailableObject looks no further; destroyed objects deeper
// in are dropped once they reach it.
void Pool::DropDestroyedHead() {
  while (!queue.empty() && !queue.front()) queue.pop_front();
}

engine::Node* Pool::AvailableObject() {
  DropDestroyedHead();
  engine::Node* chosen = nullptr;
  if (repeat) {
    // Only the head is tested. With A active and B inactive, a copy C is made and the queue
    // becomes A, B, C. With A inactive, A is chosen and moves to the tail: B, A.
    if (!queue.empty() && !queue.front()->ActiveSelf()) {
      chosen = queue.front().Get();
      queue.pop_front();
    } else {
      chosen = Copy();
    }
    if (chosen) queue.emplace_back(chosen);
    return chosen;
  }
  if (queue.empty()) return Copy();
  chosen = queue.front().Get();
  queue.pop_front();
  return chosen;
}

engine::Node* Pool::PreparedObject() {
  engine::Node* node = AvailableObject();
  if (node) node->SetActive(true);
  return node;
}

engine::Node* Pool::PreparedObject(const engine::Vec3& position) {
  engine::Node* node = PreparedObject();
  if (node) node->SetPosition(position);
  return node;
}

engine::Node* Pool::PreparedObject(const engine::Vec3& position, const engine::Quat& rotation) {
  engine::Node* node = PreparedObject(position);
  if (node) node->SetRotation(rotation);
  return node;
}

engine::Node* Pool::PreparedObject(const engine::Vec3& position, const engine::Quat& rotation,
                                   const engine::Vec3& localScale) {
  engine::Node* node = PreparedObject(position, rotation);
  if (node) node->SetLocalScale(localScale);
  return node;
}

// Without repeat the queue holds only objects not handed out, so those in use are not touched.
void Pool::DesAll() {
  for (const auto& object : queue)
    if (engine::Node* node = object.Get()) node->SetActive(false);
}

}  // namespace game
