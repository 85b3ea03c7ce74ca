#include "engine/storage/ModelContainer.h"

#include "engine/core/Engine.h"
#include "engine/storage/ModelContainerRegistry.h"

namespace engine {

ModelContainer& ModelContainer::OfType(std::type_index type,
                                       std::unique_ptr<ModelContainer> (*make)()) {
  return Engine::Current().Service<ModelContainerRegistry>().GetOrCreate(type, make);
}

void ModelContainer::EnsureInitialised() {
  if (initialised_) return;
  initialised_ = true;
  inOnInit_ = true;
  OnInit();
  inOnInit_ = false;
  InitialisePending();
}

void ModelContainer::InitialisePending() {
  // A model's OnInit may register or fetch further models, which lands back
  // here; take one at a time so none is initialised twice.
  while (!pending_.empty()) {
    std::shared_ptr<Model> model = pending_.front();
    pending_.erase(pending_.begin());
    if (model->initialised_) continue;
    model->initialised_ = true;
    model->OnInit();
  }
}

}  // namespace engine
