/*
 * Name lookups over the registered component types and their fields; a miss gives null, so the
 * result must be checked before use.
 */
#include "engine/fields/ComponentRegistry.h"

namespace engine {

// When two fields share a name, the one registered first is returned.
const FieldReader<Component>* ComponentType::FindField(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

std::string ComponentType::FieldNames() const {
  std::string out;
  for (const auto& f : fields) out += (out.empty() ? "" : ", ") + f.name;
  return out;
}

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

// The pointer outlives later registrations, because entries of a std::map do not move.
const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : types_) out.push_back(name);
  return out;
}

}  // namespace engine
