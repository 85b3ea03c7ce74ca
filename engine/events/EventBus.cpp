/*
 * Finds the bus through an engine, either the current one or a component's own, and ends
 * registrations whose record type the caller does not name, by asking each channel in turn.
 */
#include "engine/events/EventBus.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
std::size_t NextEventSlot() {
  // Shared by all buses, so a type has the same index in each; relaxed order is enough because
  // only uniqueness matters.
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

EventBus::~EventBus() = default;

EventBus& EventBus::Current() {
  return Engine::Current().Service<EventBus>();
}

EventBus* EventBus::CurrentOrNull() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<EventBus>() : nullptr;
}

EventBus& EventBus::Of(const Component& component) {
  return component.OwnEngine().Service<EventBus>();
}

EventBus* EventBus::FindOf(const Component& component) {
  Engine* engine = component.GetEngine();
  return engine ? engine->FindService<EventBus>() : nullptr;
}

bool EventBus::Unregister(SubscriptionId id) {
  if (id == kNoSubscription) return false;
  // Ids are unique across channels, so the first hit settles it; a null channel is a type never
  // registered on this bus.
  for (auto& channel : channels_)
    if (channel && channel->Remove(id)) return true;
  return false;
}

std::size_t EventBus::UnregisterAll(const Object& owner) {
  std::size_t count = 0;
  for (auto& channel : channels_)
    if (channel) count += channel->RemoveOwnedBy(&owner);
  return count;
}

}  // namespace engine
