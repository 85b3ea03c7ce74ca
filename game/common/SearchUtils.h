#pragma once
// Finds components in a node's subtree by node name, and re-layers subtrees.
// The search order is depth-first: the node itself, then each child's subtree
// in child order. Only nodes active in the scene are searched unless a caller
// asks for inactive ones too.

#include <string_view>
#include <vector>

#include "engine/core/Node.h"

class SearchUtils {
 public:
  /// The first T in the subtree whose node is named `name`, or null.
  template <class T>
  static T* LFirstOrDefault(const engine::Node& node, std::string_view name,
                            bool includeUnActive = false) {
    T* found = nullptr;
    node.VisitDepthFirst(includeUnActive, [&](const engine::Node& n) {
      if (n.Name() != name) return true;
      found = n.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  /// Every T on an active node of the subtree named `name`, in search order. The
  /// list is taken at the call.
  template <class T>
  static std::vector<T*> LWhere(const engine::Node& node, std::string_view name) {
    std::vector<T*> out;
    node.VisitDepthFirst(false, [&](const engine::Node& n) {
      if (n.Name() == name)
        for (T* t : n.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  /// Whether LWhere would find anything.
  template <class T>
  static bool LAny(const engine::Node& node, std::string_view name) {
    return !LWhere<T>(node, name).empty();
  }

  /// Gives every node of the subtree the layer; children before their parent.
  static void ChangeLayer(engine::Node& node, int layer);
};
