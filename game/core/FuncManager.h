#pragma once
// The registry of function managers: a scene singleton that, when created,
// collects every BaseFuncManager on its node and below (inactive nodes
// included, in hierarchy order) and hands them out by class through
// GetManager<T>(). The scene is never searched again, so a manager that is not
// below the registry's node at that moment is never found.
//
// Decisions where the scene could be wrong:
//  - Two managers of the same class below the registry: the first in hierarchy
//    order is kept and an error line names the class and both nodes.
//  - GetManager<T>() for a class the registry does not hold, or with no
//    registry in the scene: null, and an error line names the class and what to
//    do. A manager that was held but has since been destroyed reads null
//    without a line, like any destroyed object.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/BaseFuncManager.h"
#include "game/core/SingletonManager.h"

namespace game {

class FuncManager : public SingletonManager<FuncManager> {
  COMPONENT_TYPE(FuncManager)

 public:
  /// Creation: registers as the registry, then collects and indexes the managers.
  void Awake() override;

  /// Fills the manager list with every BaseFuncManager on this node and below.
  void GetManagers();
  /// Indexes the manager list by class name; the first of a class wins.
  void SaveToDict();

  /// The registered registry's manager of class T, or null (see above).
  template <class T>
  static T* GetManager() {
    engine::Component* found = FindManager(T::StaticTypeName());
    return found ? dynamic_cast<T*>(found) : nullptr;
  }

  /// Every manager collected at creation, in hierarchy order.
  const std::vector<engine::Ref<BaseFuncManager>>& Managers() const { return managers_; }
  /// The managers by class name.
  const std::map<std::string, engine::Ref<BaseFuncManager>, std::less<>>& ManagerDict() const {
    return managerDict_;
  }

 private:
  static engine::Component* FindManager(std::string_view typeName);

  std::vector<engine::Ref<BaseFuncManager>> managers_;
  std::map<std::string, engine::Ref<BaseFuncManager>, std::less<>> managerDict_;
};

}  // namespace game
