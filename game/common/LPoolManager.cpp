/*
 * Builds a shared table from template names to pools and serves object requests from it. Waking
 * empties the table, finds the two canvases and then starts the configured pools, in that order,
 * because choosing a pool's parent reads the canvases. A request goes from Release through Lookup
 * and FindPool to the Pool, which picks or copies the object. The table is static and pairs a
 * manager reference with an index, so requests need no instance and each checks that the manager
 * still exists.
 */
#include "game/common/LPoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {

const char* KindName(PoolType type) {
  switch (type) {
    case PoolType::Obj:
      return "Obj";
    case PoolType::UI:
      return "UI";
    case PoolType::ScreenUI:
      return "ScreenUI";
  }
  return "ScreenUI";
}

}  // namespace

void LPoolManager::Awake() {
  dic_.clear();
  worldCanvas_.Reset();
  screenCanvas_.Reset();
  // Without a scene both references stay empty, so UI and ScreenUI pools fall back to the
  // manager's node.
  if (const engine::Scene* scene = GetNode().GetScene()) {
    for (engine::Canvas* canvas : scene->FindComponents<engine::Canvas>()) {
      if (canvas->renderMode == engine::CanvasRenderMode::WorldSpace)
        worldCanvas_ = canvas->NodePtr();  // the last one counts
      else if (canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceCamera && !screenCanvas_)
        screenCanvas_ = canvas->NodePtr();  // the first one counts
    }
  }
  Initialize(pools);
}

void LPoolManager::Initialize(std::vector<Pool>& poolList) {
  std::size_t first = 0;
  // Awake passes pools itself, which must not be inserted into itself, so the loop runs from index
  // 0. Another list is appended: with 3 pools present and 2 given, first is 3 and only indices 3
  // and 4 are handled.
  if (&poolList != &pools) {
    first = pools.size();
    pools.insert(pools.end(), poolList.begin(), poolList.end());
  }
  for (std::size_t i = first; i < pools.size(); ++i) {
    const std::string key = pools[i].Key();
    if (key.empty()) {
      engine::Log::Error(
          "LPoolManager on \"" + GetNode().Path() + "\": pool " + std::to_string(i) +
          " has no template node; it is skipped (set its templateNode in the scene)");
      continue;
    }
    // A key counts as taken only while its manager exists; an entry left by a destroyed one is
    // overwritten below. With keys Coin, Money, Coin, Brick, index 2 ends the loop and Brick is
    // not started.
    if (const auto it = dic_.find(key); it != dic_.end() && it->second.manager) {
      engine::Log::Error("LPoolManager on \"" + GetNode().Path() + "\": pool " + std::to_string(i) +
                         " has the key \"" + key +
                         "\", which another pool already has; the pools from " + std::to_string(i) +
                         " on are not started (give each pool a template of its own name)");
      return;
    }
    // Stores an index rather than a pointer, since a later insert may reallocate pools and move
    // its elements.
    dic_[key] = Slot{engine::Ref<LPoolManager>(this), i};
    StartPool(i);
  }
}

void LPoolManager::CheckPoolSize(const std::vector<Pool>& poolList) const {
  // A hook for debugging sessions: a breakpoint here shows every pool's size.
  for (const Pool& pool : poolList) {
    [[maybe_unused]] const int current = pool.runTimeSize();
  }
}

engine::Node* LPoolManager::PoolParent(const Pool& pool) {
  if (pool.poolType == PoolType::Obj) return &GetNode();
  const bool world = pool.poolType == PoolType::UI;
  if (engine::Node* canvas = world ? worldCanvas_.Get() : screenCanvas_.Get()) return canvas;
  engine::Log::Error("LPoolManager on \"" + GetNode().Path() + "\": pool \"" + pool.Key() +
                     "\" is a " + KindName(pool.poolType) + " pool but the scene has no " +
                     (world ? "canvas in WorldSpace" : "canvas in ScreenSpaceCamera") +
                     " render mode; its objects are made under the manager's node instead (add "
                     "that canvas to the scene, before the manager)");
  return &GetNode();
}

void LPoolManager::StartPool(std::size_t index) {
  Pool& pool = pools[index];
  engine::Node* poolNode = PoolParent(pool)->CreateChild("Pool" + pool.Key());
  // World position and rotation are set after parenting, which cancels the parent's own; the scale
  // is local, so a scaled canvas still scales the pool.
  poolNode->SetPosition(engine::Vec3(0.0f));
  poolNode->SetRotation(engine::QuatIdentity());
  poolNode->SetLocalScale(engine::Vec3(1.0f));
  pool.Initialize(OwnEngine(), poolNode);
}

// The result points into the manager's vector, so use it before more pools are added.
Pool* LPoolManager::FindPool(std::string_view key) {
  const auto it = dic_.find(key);
  if (it == dic_.end()) return nullptr;
  LPoolManager* manager = it->second.manager.Get();
  if (!manager || it->second.index >= manager->pools.size()) return nullptr;
  return &manager->pools[it->second.index];
}

Pool* LPoolManager::Lookup(std::string_view key, std::string_view caller) {
  if (Pool* pool = FindPool(key)) return pool;
  const std::string name(key);
  // FindPool gives null both for an absent key and for an entry that no longer resolves; this
  // second search picks the matching message.
  if (dic_.find(key) == dic_.end())
    engine::Log::Error("LPoolManager." + std::string(caller) + ": no pool has the key \"" + name +
                       "\"; add a pool whose template is named \"" + name +
                       "\" to the LPoolManager's pools in the scene");
  else
    engine::Log::Error("LPoolManager." + std::string(caller) + ": the pool \"" + name +
                       "\" belonged to an LPoolManager that is gone; keep the manager in the "
                       "scene while its pools are used");
  return nullptr;
}

engine::Node* LPoolManager::Release(std::string_view key) {
  Pool* pool = Lookup(key, "Release");
  return pool ? pool->PreparedObject() : nullptr;
}

engine::Node* LPoolManager::Release(std::string_view key, const engine::Vec3& pos) {
  Pool* pool = Lookup(key, "Release");
  return pool ? pool->PreparedObject(pos) : nullptr;
}

engine::Node* LPoolManager::Release(std::string_view key, const engine::Vec3& pos,
                                    const engine::Quat& rotation) {
  Pool* pool = Lookup(key, "Release");
  return pool ? pool->PreparedObject(pos, rotation) : nullptr;
}

engine::Node* LPoolManager::Release(std::string_view key, const engine::Vec3& pos,
                                    const engine::Quat& rotation, const engine::Vec3& localScale) {
  Pool* pool = Lookup(key, "Release");
  return pool ? pool->PreparedObject(pos, rotation, localScale) : nullptr;
}

void LPoolManager::DestroyAll() {
  // Going through FindPool skips entries whose manager is gone.
  for (const auto& entry : dic_)
    if (Pool* pool = FindPool(entry.first)) pool->DesAll();
}

}  // namespace game
