/*
 * Answers the lookups of asset files by passing them to the library, so a prefab lookup may itself
 * trigger the read of a queued prefab.
 */
#include "engine/assets/AssetLoadContext.h"

#include "engine/assets/AssetLibrary.h"

namespace engine {

// Throws at once and never calls the callback, so the field being read is refused.
void AssetLoadContext::ResolveNode(const std::string& path,
                                   std::function<std::string(Node*)> /*assign*/) {
  throw FieldError("expected no node path in an asset file (\"" + path +
                   "\"); name a prefab with {\"prefab\": name} instead");
}

Node* AssetLoadContext::FindPrefab(const std::string& name) {
  return library_.FindPrefab(name);
}

std::shared_ptr<void> AssetLoadContext::FindAsset(std::type_index kind, const std::string& name) {
  return library_.Find(kind, name);
}

std::vector<std::string> AssetLoadContext::PrefabNames() {
  return library_.PrefabNames();
}

std::vector<std::string> AssetLoadContext::AssetNames(std::type_index kind) {
  return library_.Names(kind);
}

}  // namespace engine
