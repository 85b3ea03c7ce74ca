#pragma once
// One pool of the object pool: a template, how many copies to make up front,
// where the copies live and whether they are handed out again and again. The
// copies wait, inactive, in a first-in first-out queue; a caller gives one back
// simply by deactivating it.
//
// Repeat mode (the default) looks only at the head of the queue: an inactive
// head is handed out and moves to the tail; an active head stays where it is
// and a new copy is made and put at the tail. A head that stays active thus
// makes every request create a copy. Single-use mode hands out the head (or a
// new copy when the queue is empty) and never takes it back.
//
// Copies destroyed by someone else are dropped from the head of the queue
// before it is looked at, so they never block a pool.

#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldCodec.h"
#include "game/common/PoolType.h"

namespace game {

class Pool {
 public:
  /// Number of copies made when the pool starts.
  int size = 1;
  PoolType poolType = PoolType::Obj;
  /// The template (a prefab in scene files); its name is the pool's key.
  engine::Ref<engine::Node> templateNode;
  /// The pool's copies, oldest first.
  std::deque<engine::Ref<engine::Node>> queue;
  /// Where copies are made; none: at the scene's top level.
  engine::Ref<engine::Node> parent;
  /// Reuse copies that were given back (true) or hand each copy out once (false).
  bool repeat = true;

  /// Fields as scene files spell them.
  static void Describe(engine::StructFields<Pool>& fields);

  /// The pool's key: its template's name, empty without a template.
  std::string Key() const;
  /// Number of copies now in the queue.
  int runTimeSize() const { return static_cast<int>(queue.size()); }

  /// Starts the pool in `engine`: an empty queue, then `size` inactive copies
  /// under `newParent` (kept from before when null).
  void Initialize(engine::Engine& engine, engine::Node* newParent = nullptr);
  /// A new inactive copy of the template under the parent; null without a
  /// template or when the copy could not be made (both logged).
  engine::Node* Copy();
  /// The copy to hand out next, by the pool's mode (see above); still as it was.
  engine::Node* AvailableObject();
  /// The next copy, activated.
  engine::Node* PreparedObject();
  /// The next copy, activated, then placed at a world position.
  engine::Node* PreparedObject(const engine::Vec3& position);
  /// The same, then given a world rotation.
  engine::Node* PreparedObject(const engine::Vec3& position, const engine::Quat& rotation);
  /// The same, then given a local scale.
  engine::Node* PreparedObject(const engine::Vec3& position, const engine::Quat& rotation,
                               const engine::Vec3& localScale);
  /// Deactivates every copy in the queue; nothing is destroyed.
  void DesAll();

 private:
  void DropDestroyedHead();

  // The engine the pool was started in; before that, the template's own.
  engine::Engine* engine_ = nullptr;
};

}  // namespace game
