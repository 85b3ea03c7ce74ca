#include "engine/camera/VirtualCameraRig.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace engine {

VirtualCameraRig& VirtualCameraRig::Of(Engine& engine) {
  if (VirtualCameraRig* rig = engine.FindService<VirtualCameraRig>()) return *rig;
  return engine.EmplaceService<VirtualCameraRig>();
}

void VirtualCameraRig::Activate(VirtualCamera& camera) {
  Deactivate(camera);
  active_.emplace_back(&camera);
}

void VirtualCameraRig::Deactivate(const VirtualCamera& camera) {
  // Destroyed cameras leave through OnDisable too; dead handles are dropped on the way.
  std::erase_if(active_, [&camera](const Ref<VirtualCamera>& ref) {
    const VirtualCamera* c = ref.Get();
    return c == nullptr || c == &camera;
  });
}

VirtualCamera* VirtualCameraRig::HighestPriority() const {
  VirtualCamera* best = nullptr;
  for (const auto& ref : active_) {
    VirtualCamera* c = ref.Get();
    // >= so that a later activation wins a tie.
    if (c && (!best || c->priority >= best->priority)) best = c;
  }
  return best;
}

}  // namespace engine
