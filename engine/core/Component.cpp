#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_) return;
  if (Engine* engine = node_->GetScene() ? node_->GetScene()->GetEngine() : nullptr)
    engine->OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && node_ && node_->ActiveInHierarchy();
}

}  // namespace engine
