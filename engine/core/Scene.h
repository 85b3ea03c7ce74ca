#pragma once
// A scene: a name and the root nodes it owns. The engine runs the lifecycle of
// the one scene it holds; a scene held by no engine is inert data.
//
// Root order is the order things run in, so it never changes when a root
// goes: a leaving root empties its slot (each root knows its slot, so leaving
// costs the same for any number of roots), and the slots are packed again at
// the end of the frame or when a position is asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RootRange.h"

namespace engine {

class Engine;

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// The engine running this scene, or null.
  Engine* GetEngine() const { return engine_; }

  /// Creates an empty root node at the end of the root list.
  Node* CreateRoot(std::string name);
  /// Takes a detached tree as the last root; it wakes when the scene is live.
  /// Null when its own creation hooks destroyed it.
  Node* AddRoot(std::unique_ptr<Node> root);
  /// Takes several trees as the last roots; all of them are in the scene before
  /// the first one wakes, so every creation hook can find every other node. The
  /// result lists them in order, null for any that a creation hook destroyed.
  std::vector<Node*> AddRoots(std::vector<std::unique_ptr<Node>> roots);
  /// The root nodes in order.
  RootRange Roots() const { return RootRange(roots_, emptySlots_); }
  /// Grows whenever a node of this scene moves within the tree (re-parented or
  /// re-ordered), so lists kept in hierarchy order know when to sort again.
  std::uint64_t HierarchyRevision() const { return hierarchyRevision_; }

  /// A node by its path from the scene root ("Root/Child/Grandchild").
  Node* Find(std::string_view path) const;

  /// Every T in the scene, roots in order, each subtree depth-first.
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : Roots())
      root->VisitDepthFirst(includeInactive, [&out](const Node& n) {
        n.AppendComponents(out);
        return true;
      });
    return out;
  }
  /// The first T in the scene in the same order.
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : Roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

 private:
  friend class Engine;
  friend class Node;
  std::unique_ptr<Node> DetachRoot(Node* root);
  /// Puts a tree in the last slot without waking it.
  void AppendRoot(std::unique_ptr<Node> root);
  /// Moves a root to a position among the roots.
  void MoveRoot(Node& root, std::size_t index);
  /// Closes the empty slots, keeping the order.
  void PackRoots();

  std::string name_;
  Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<Node>> roots_;  // null: the slot of a root that left
  std::size_t emptySlots_ = 0;
  std::uint64_t hierarchyRevision_ = 0;
};

}  // namespace engine
