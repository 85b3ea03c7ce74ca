#pragma once
// The load context for asset files that stand alone (materials, animator
// controllers): field readers work as in scene files, but any node, prefab or
// asset reference is refused, since such a file has none to offer.

#include "engine/fields/FieldCodec.h"

namespace engine {

class NoReferencesContext : public LoadContext {
 public:
  void ResolveNode(const std::string&, std::function<std::string(Node*)>) override {
    throw FieldError("expected no node reference in this file");
  }
  Node* FindPrefab(const std::string&) override { return nullptr; }
  std::shared_ptr<void> FindAsset(std::type_index, const std::string&) override { return nullptr; }
};

}  // namespace engine
