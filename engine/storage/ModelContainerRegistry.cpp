/*
 * Creates each container type once: order_ owns the containers, and index_ holds plain pointers
 * that stay valid when the vector grows.
 */
#include "engine/storage/ModelContainerRegistry.h"

namespace engine {

// Popping from the back fixes the reverse order, which the vector's own destructor does not
// promise.
ModelContainerRegistry::~ModelContainerRegistry() {
  while (!order_.empty()) order_.pop_back();
}

ModelContainer& ModelContainerRegistry::GetOrCreate(std::type_index type,
                                                    std::unique_ptr<ModelContainer> (*make)()) {
  if (const auto it = index_.find(type); it != index_.end()) return *it->second;
  order_.push_back(make());
  index_[type] = order_.back().get();
  return *order_.back();
}

}  // namespace engine
