#pragma once
// Finds components in a node's subtree by node name, re-layers subtrees,
// recolours materials, and offers two small routines. The search order is
// depth-first: the node itself, then each child's subtree in child order. Only
// nodes active in the scene are searched unless a caller asks for inactive ones
// too.
//
// DelayHide and DelayFunc are routines: the caller starts them on an owner
// component (engine::StartRoutine(owner, SearchUtils::DelayFunc(...))), and they
// stop, without calling anything, when that owner goes away or its node is
// hidden. Both wait in scaled game time.

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Routine.h"

namespace game {

class SearchUtils {
 public:
  /// The first T in the subtree whose node is named `name`, or null. With T =
  /// engine::Node it is the first node of that name, whatever it carries.
  template <class T>
  static T* LFirstOrDefault(const engine::Node& node, std::string_view name,
                            bool includeUnActive = false) {
    if constexpr (std::is_same_v<T, engine::Node>) return node.FindInSubtree(name, includeUnActive);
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

  /// Sets the main colour ("_BaseColor") of each material, in order; an empty list
  /// logs "The Materials is Null!!!". Pass renderers' own materials
  /// (Renderer::GetMaterial) to recolour one object only. Null entries are skipped.
  static void ChangeMatsColor(std::span<engine::Material* const> mats, const engine::Color& color);
  /// Sets the main colour ("_BaseColor") of one material.
  static void ChangeMatColor(engine::Material& mat, const engine::Color& color);

  /// Routine: waits the system's main duration, then hides the system's node.
  static engine::Routine DelayHide(engine::ParticleSystem& particleSystem) {
    return DelayHideRoutine(engine::Ref<engine::ParticleSystem>(&particleSystem));
  }
  /// Routine: waits delayTime seconds, then calls the callback (when given).
  static engine::Routine DelayFunc(float delayTime, std::function<void()> callback);

 private:
  // Holds a handle, not a reference: the system may go away while the routine waits.
  static engine::Routine DelayHideRoutine(engine::Ref<engine::ParticleSystem> particleSystem);
};

}  // namespace game
