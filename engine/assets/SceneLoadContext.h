#pragma once
// The LoadContext of one scene or prefab file while the loader builds it. Node
// paths are only recorded while the tree is built (a path may name a node
// further down the file) and resolved in one pass once the whole detached tree
// exists; setters run after that pass. Every recorded path keeps the JSON
// pointer of the value it came from, so a dangling one is reported where it is
// written. Prefabs and assets come from the asset library.
//
// Paths: node names joined by '/', starting at the top of the file: the first
// name is a top node (a root node of a scene file, the root node of a prefab
// file), each further name a direct child of the one before. A name that
// siblings share cannot be walked through: the path would be ambiguous.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/FieldCodec.h"

namespace engine {

class AssetLibrary;

class SceneLoadContext : public LoadContext {
 public:
  explicit SceneLoadContext(AssetLibrary& library);

  void ResolveNode(const std::string& path, std::function<std::string(Node*)> assign) override;
  /// The prefab, read now when the library has it still to read; throws FieldError
  /// for a prefab that refers back to itself or that was refused.
  Node* FindPrefab(const std::string& name) override;
  std::shared_ptr<void> FindAsset(std::type_index kind, const std::string& name) override;
  void AfterReferences(std::function<void()> action) override;
  void EnterPointer(const std::string& step) override;
  void LeavePointer() override;
  std::vector<std::string> PrefabNames() override;
  std::vector<std::string> AssetNames(std::type_index kind) override;

  /// Sets the JSON pointer of the value about to be read, and how messages name
  /// it ("Camera.depth"; empty for a node's own keys).
  void SetPointer(std::string pointer, std::string label = "");
  /// The pointer of the value being read, steps into it included.
  std::string CurrentPointer() const;

  /// Resolves every recorded path against the file's top nodes, then runs the
  /// deferred actions; throws ContentError for the first that fails.
  void ResolveAll(const std::vector<Node*>& tops);

  /// Walks a path from a list of top nodes; null with `error` set when a name is
  /// missing or ambiguous.
  static Node* WalkPath(const std::vector<Node*>& tops, std::string_view path, std::string& error);
  /// Walks a path whose first name is a child of `start`; null with `error` set.
  static Node* WalkBelow(const Node& start, std::string_view path, std::string& error);

 private:
  struct PendingPath {
    std::string path;
    std::function<std::string(Node*)> assign;
    std::string pointer;
    std::string label;
  };
  struct PendingAction {
    std::function<void()> action;
    std::string pointer;
    std::string label;
  };

  AssetLibrary& library_;
  std::string base_;
  std::string label_;
  std::vector<std::string> steps_;
  std::vector<PendingPath> paths_;
  std::vector<PendingAction> actions_;
};

}  // namespace engine
