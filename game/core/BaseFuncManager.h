#pragma once
// Marks a component class as a function manager: placed under the FuncManager
// registry's node and handed out by FuncManager::GetManager<T>(). It adds
// nothing else; concrete managers put COMPONENT_TYPE(ClassName) in their body,
// and that class name is their key in the registry.

#include "engine/core/Component.h"

namespace game {

class BaseFuncManager : public engine::Component {
 protected:
  BaseFuncManager() = default;
  BaseFuncManager(const BaseFuncManager&) = default;
};

}  // namespace game
