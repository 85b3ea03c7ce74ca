#pragma once
// The LoadContext of asset files (materials and the like) read by kind loaders:
// other assets and prefabs are found by name in the library; node paths are
// refused, since an asset file has no nodes.

#include "engine/fields/FieldCodec.h"

namespace engine {

class AssetLibrary;

class AssetLoadContext : public LoadContext {
 public:
  explicit AssetLoadContext(AssetLibrary& library) : library_(library) {}

  void ResolveNode(const std::string& path, std::function<std::string(Node*)> assign) override;
  Node* FindPrefab(const std::string& name) override;
  std::shared_ptr<void> FindAsset(std::type_index kind, const std::string& name) override;
  std::vector<std::string> PrefabNames() override;
  std::vector<std::string> AssetNames(std::type_index kind) override;

 private:
  AssetLibrary& library_;
};

}  // namespace engine
