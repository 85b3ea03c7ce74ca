#pragma once
// The engine service that owns the model containers of the running engine,
// one per container type, so that ModelContainer::Of<C>() hands every caller
// the same container and a new engine starts with new ones. Containers are
// destroyed in reverse order of creation when the engine stops.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/storage/ModelContainer.h"

namespace engine {

class ModelContainerRegistry : public EngineService {
 public:
  ModelContainerRegistry() = default;
  ~ModelContainerRegistry() override;

  /// The container of `type`, made with `make` on first use.
  ModelContainer& GetOrCreate(std::type_index type, std::unique_ptr<ModelContainer> (*make)());
  /// Number of containers created so far.
  std::size_t Count() const { return order_.size(); }

 private:
  std::unordered_map<std::type_index, ModelContainer*> index_;
  std::vector<std::unique_ptr<ModelContainer>> order_;
};

}  // namespace engine
