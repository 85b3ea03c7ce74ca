/*
 * Links a component to its node's engine: engine, log and activity are looked up through the node
 * on each call, never cached.
 */
#include "engine/core/Component.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the engine is told, because its handler reads enabled_ to choose between waking
  // and disabling.
  enabled_ = enabled;
  if (!node_) return;
  if (Engine* engine = node_->GetEngine()) engine->OnComponentEnabledChanged(*this);
}

Engine* Component::GetEngine() const {
  return node_ ? node_->GetEngine() : nullptr;
}

Engine& Component::OwnEngine() const {
  if (Engine* engine = GetEngine()) return *engine;
  throw std::logic_error("the component " + std::string(TypeName()) +
                         (node_ ? " on \"" + node_->Path() + "\"" : std::string()) +
                         " is in no running scene, so it has no engine to use");
}

Log& Component::GetLog() const {
  Engine* engine = GetEngine();
  return engine ? engine->log : Log::Current();
}

bool Component::IsActiveAndEnabled() const {
  // Reads the flags, not enabledNotified_, so it can already be true inside Awake, before OnEnable
  // has run.
  return enabled_ && node_ && node_->ActiveInHierarchy();
}

}  // namespace engine
