#pragma once
// The object pool: hands out copies of templates that the game shows many
// times in quick succession (coin pictures flying across the interface, brick
// fragments). Each pool is configured in the scene (`pools`) and keyed by its
// template's name; callers ask with a NameCode key through the static Release
// forms and give an object back by deactivating it. A function manager: it
// sits below the FuncManager registry.
//
// When the manager wakes it builds the one key table of the program (a second
// manager waking replaces it) and starts every pool under a node named "Pool"
// followed by the key: scene objects under this manager's node, UI pools under
// the world-space canvas (the last canvas in WorldSpace mode), ScreenUI pools
// under the interface camera's canvas (the first in ScreenSpaceCamera mode).
// Every pool node sits at the world origin, unrotated, with local scale 1.
//
// Decisions where the scene could be wrong, each with an error line:
//  - a request for a key no pool has (or whose manager has been destroyed)
//    returns null;
//  - a second pool with a key already taken stops the start there: it and the
//    pools after it are not started;
//  - a pool without a template is skipped, the others start;
//  - a UI or ScreenUI pool whose canvas is not in the scene makes its objects
//    under this manager's node instead.
// Canvases are looked for among the nodes already in the scene when the
// manager wakes, so a scene places its canvases before the manager.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/Pool.h"
#include "game/core/BaseFuncManager.h"

namespace game {

class LPoolManager : public BaseFuncManager {
  COMPONENT_TYPE(LPoolManager)
 public:
  /// The pools this manager runs, as the scene configures them.
  std::vector<Pool> pools;

  /// An object of the pool `key`, active; null (with an error line) for an unknown key.
  static engine::Node* Release(std::string_view key);
  /// The same, placed at a world position.
  static engine::Node* Release(std::string_view key, const engine::Vec3& pos);
  /// The same, also given a world rotation.
  static engine::Node* Release(std::string_view key, const engine::Vec3& pos,
                               const engine::Quat& rotation);
  /// The same, also given a local scale.
  static engine::Node* Release(std::string_view key, const engine::Vec3& pos,
                               const engine::Quat& rotation, const engine::Vec3& localScale);
  /// Deactivates every object in every pool's queue; nothing is destroyed.
  static void DestroyAll();
  /// The pool under a key, or null (no line: for callers that only ask).
  static Pool* FindPool(std::string_view key);

  /// Wakes: builds the key table, finds the canvases and starts `pools`.
  void Awake() override;
  /// Starts the given pools and adds them to the key table. Pools of another
  /// list are copied into `pools` first, so the manager owns every pool it serves.
  void Initialize(std::vector<Pool>& poolList);
  /// Reads each pool's current size (kept for debugging sessions; it has no effect).
  void CheckPoolSize(const std::vector<Pool>& poolList) const;

 private:
  // A key's pool: which manager holds it, and where in that manager's pools.
  struct Slot {
    engine::Ref<LPoolManager> manager;
    std::size_t index = 0;
  };

  static Pool* Lookup(std::string_view key, std::string_view caller);
  void StartPool(std::size_t index);
  engine::Node* PoolParent(const Pool& pool);

  engine::Ref<engine::Node> worldCanvas_;
  engine::Ref<engine::Node> screenCanvas_;

  static inline std::map<std::string, Slot, std::less<>> dic_;
};

}  // namespace game
