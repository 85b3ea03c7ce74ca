/*
 * Collects the function managers below one node into a list, then indexes that list by class name
 * for lookups from anywhere. Awake fixes the order: register, collect, index. The list and the
 * index hold handles, not ownership, so a manager destroyed later reads as null. Lookups use only
 * the index, so calling GetManagers again has no effect on them until SaveToDict has run too.
 */
#include "game/core/FuncManager.h"

#include "engine/core/Node.h"

namespace game {

void FuncManager::Awake() {
  SingletonManager<FuncManager>::Awake();
  GetManagers();
  SaveToDict();
}

void FuncManager::GetManagers() {
  managers_.clear();
  for (BaseFuncManager* manager : GetNode().GetComponentsInChildren<BaseFuncManager>(true))
    managers_.emplace_back(manager);
}

void FuncManager::SaveToDict() {
  managerDict_.clear();
  for (const auto& ref : managers_) {
    BaseFuncManager* manager = ref.Get();
    if (!manager) continue;
    // The key is the name the object itself reports, so a manager is found under its own class
    // only; asking for a base class of it finds nothing.
    const std::string_view name = manager->TypeName();
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    const auto it = managerDict_.find(name);
    if (it == managerDict_.end()) {
      managerDict_.emplace(std::string(name), ref);
      continue;
    }
    const BaseFuncManager* kept = it->second.Get();
    engine::Log::Error("FuncManager on \"" + GetNode().Path() + "\": two " + std::string(name) +
                       " managers below it; keeping the one on \"" +
                       (kept ? kept->GetNode().Path() : std::string("?")) +
                       "\" and ignoring the one on \"" + manager->GetNode().Path() +
                       "\" (remove one of them from the scene)");
  }
}

// Kept free of the template type, so the lookup and its messages exist once; GetManager<T> casts
// the result.
engine::Component* FuncManager::FindManager(std::string_view typeName) {
  FuncManager* registry = Instance();
  if (!registry) {
    engine::Log::Error("FuncManager.GetManager<" + std::string(typeName) +
                       ">: no FuncManager is registered; place one in the scene above the "
                       "function managers");
    return nullptr;
  }
  const auto it = registry->managerDict_.find(typeName);
  if (it == registry->managerDict_.end()) {
    engine::Log::Error("FuncManager.GetManager<" + std::string(typeName) + ">: no " +
                       std::string(typeName) + " below the registry on \"" +
                       registry->GetNode().Path() +
                       "\"; place that manager under the registry's node in the scene");
    return nullptr;
  }
  return it->second.Get();
}

}  // namespace game
