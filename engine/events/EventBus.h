#pragma once
// The engine's typed event bus: parts of the game tell each other about
// happenings by sending small records, and every handler registered for the
// record's exact type receives the very record that was sent, synchronously,
// inside the Send call, in registration order. A type nobody registered for is
// dropped silently. Delivery is keyed on the static type of the record sent;
// a handler for a base type does not see derived records.
//
// A registration may be tied to an owner, a node or a component: it ends when
// that owner is destroyed, so a level copy's handlers stop with the copy and a
// component's handlers (which usually capture it) stop with the component,
// even when its node lives on, without an explicit unregister. Deactivating
// the owner does not end it. A registration tied to a node that is already
// gone is refused (error logged, kNoSubscription).
//
// Changes made while a record is being delivered:
//  - A handler registered during a delivery does not receive the record being
//    delivered; it receives the next one (including one sent from a handler
//    of this same delivery, see nested sends).
//  - A handler unregistered during a delivery and not yet called is skipped;
//    one already called is simply not called again.
//  - Node destruction follows the engine: Destroy is queued to the end of the
//    frame, so handlers tied to that node keep running until the node is
//    actually destroyed (later in this delivery, and in later sends of this
//    frame); DestroyImmediate ends them at once, so a handler tied to that
//    node that has not been called yet in this delivery is skipped.
//  - Nested sends (a handler sending a record, of this or any type) are
//    delivered completely before the outer delivery goes on.
//
// Tracing: an optional tracer sees every Send before its delivery, handlers or
// not, with the record's name and its fields as the text of a JSON object (see
// EventRecord.h); the headless runner prints these as `event <RecordType>
// <json>`. Fields are only collected while a tracer is set.
//
// Main thread only, like everything else the engine runs.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineService.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/EventRecord.h"

namespace engine {

/// Identifies one registration for Unregister; ids are never reused by a bus.
using SubscriptionId = std::uint64_t;

/// The id of no registration (a refused Register).
inline constexpr SubscriptionId kNoSubscription = 0;

namespace detail {
/// A process-wide index for a record type, handed out on first use.
std::size_t NextEventSlot();

template <class T>
std::size_t EventSlot() {
  static const std::size_t slot = NextEventSlot();
  return slot;
}
}  // namespace detail

class EventBus : public EngineService {
 public:
  /// Hears a record's trace name and its fields as a JSON object's text.
  using Tracer = std::function<void(std::string_view typeName, std::string_view fieldsJson)>;

  EventBus() = default;
  ~EventBus() override;
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  /// The running engine's bus; throws std::logic_error when that engine has none.
  static EventBus& Current();
  /// The running engine's bus, or null when no engine runs or it has no bus.
  static EventBus* CurrentOrNull();
  /// The bus of the engine running `component`; throws std::logic_error when
  /// it is in no running scene or that engine has no bus.
  static EventBus& Of(const Component& component);
  /// The bus of the engine running `component`, or null.
  static EventBus* FindOf(const Component& component);

  /// Registers a handler for records of type T for as long as the bus lives.
  template <class T>
  SubscriptionId Register(std::function<void(T&)> handler) {
    return Add<T>(std::move(handler), nullptr, {}, false);
  }

  /// Registers a handler for records of type T that ends when `owner` (a node
  /// or a component) is destroyed.
  template <class T>
  SubscriptionId Register(std::function<void(T&)> handler, const Object& owner) {
    return Add<T>(std::move(handler), &owner, owner.LifetimeToken(), true);
  }

  /// As above for a node handle; refused when the node is already gone.
  template <class T>
  SubscriptionId Register(std::function<void(T&)> handler, Ref<Node> owner) {
    if (!owner) {
      Log::Error("EventBus: a " + std::string(EventRecordName<T>()) +
                 " handler was to be tied to a node that no longer exists; it was not "
                 "registered (register while the node lives, or register it untied)");
      return kNoSubscription;
    }
    return Register<T>(std::move(handler), static_cast<const Object&>(*owner));
  }

  /// Ends one registration; false when the id is unknown or already ended.
  bool Unregister(SubscriptionId id);

  /// Ends every registration for T tied to `owner`; returns how many ended.
  template <class T>
  std::size_t UnregisterAll(const Object& owner) {
    Channel<T>* channel = FindChannel<T>();
    return channel ? channel->RemoveOwnedBy(&owner) : 0;
  }

  /// Ends every registration of any type tied to `owner`; returns how many ended.
  std::size_t UnregisterAll(const Object& owner);

  /// Delivers `record` to every handler of its exact type, in registration order.
  template <class T>
  void Send(T& record) {
    static_assert(!std::is_const_v<T>,
                  "handlers receive the record to change it: send a non-const record");
    Deliver<T>(record);
  }

  /// Sends a temporary record, as Send(T&) does with a named one.
  template <class T>
  requires(!std::is_lvalue_reference_v<T>) void Send(T&& record) {
    T& named = record;
    Deliver<T>(named);
  }

  /// Sends a fresh record built with T's parameterless constructor.
  template <class T>
  void Send() {
    T record{};
    Deliver<T>(record);
  }

  /// Number of live registrations for T (ended and orphaned ones not counted).
  template <class T>
  std::size_t HandlerCount() const {
    const Channel<T>* channel = FindChannel<T>();
    return channel ? channel->LiveCount() : 0;
  }

  /// Sets (or, with an empty function, clears) the tracer called on every Send.
  void SetTracer(Tracer tracer) { tracer_ = std::move(tracer); }
  /// Whether a tracer is set.
  bool HasTracer() const { return static_cast<bool>(tracer_); }

 private:
  // Handlers live in a deque so that registering during a delivery never moves
  // the handler being called. Ended entries are only marked while a delivery
  // of their type runs and are swept once the outermost one returns.
  struct ChannelBase {
    virtual ~ChannelBase() = default;
    virtual bool Remove(SubscriptionId id) = 0;
    virtual std::size_t RemoveOwnedBy(const Object* owner) = 0;
    virtual std::size_t LiveCount() const = 0;
    virtual void Sweep() = 0;
    int depth = 0;          // deliveries of this type now running
    std::size_t ended = 0;  // marked entries awaiting the sweep
    std::size_t sizeAtSweep = 0;
  };

  template <class T>
  struct Channel final : ChannelBase {
    struct Entry {
      SubscriptionId id;
      std::function<void(T&)> handler;
      const Object* owner;  // compared only, never followed: it may be gone
      std::weak_ptr<char> ownerToken;
      bool tied;
      bool removed;
      bool Orphaned() const { return tied && ownerToken.expired(); }
    };
    std::deque<Entry> entries;

    void End(Entry& entry) {
      if (entry.removed) return;
      entry.removed = true;
      ++ended;
    }
    bool Remove(SubscriptionId id) override {
      // Ids grow with every registration and sweeping keeps the order.
      auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                 [](const Entry& e, SubscriptionId v) { return e.id < v; });
      if (it == entries.end() || it->id != id || it->removed) return false;
      // A registration whose node is gone has ended already; drop it all the same.
      const bool wasLive = !it->Orphaned();
      End(*it);
      SweepIfIdle();
      return wasLive;
    }
    std::size_t RemoveOwnedBy(const Object* owner) override {
      std::size_t count = 0;
      for (Entry& e : entries) {
        // A gone owner's address may be reused by a new object: match live ones only.
        if (e.removed || !e.tied || e.owner != owner || e.Orphaned()) continue;
        End(e);
        ++count;
      }
      SweepIfIdle();
      return count;
    }
    std::size_t LiveCount() const override {
      std::size_t count = 0;
      for (const Entry& e : entries)
        if (!e.removed && !e.Orphaned()) ++count;
      return count;
    }
    void Sweep() override {
      if (depth > 0) return;
      std::erase_if(entries, [](const Entry& e) { return e.removed || e.Orphaned(); });
      ended = 0;
      sizeAtSweep = entries.size();
    }
    void SweepIfIdle() {
      if (depth == 0 && ended > 0) Sweep();
    }
  };

  // Keeps the delivery depth right even when a handler throws.
  struct DeliveryScope {
    explicit DeliveryScope(ChannelBase& c) : channel(c) { ++channel.depth; }
    ~DeliveryScope() {
      if (--channel.depth == 0 && channel.ended > 0) channel.Sweep();
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
    ChannelBase& channel;
  };

  template <class T>
  Channel<T>* FindChannel() const {
    const std::size_t slot = detail::EventSlot<T>();
    if (slot >= channels_.size() || !channels_[slot]) return nullptr;
    return static_cast<Channel<T>*>(channels_[slot].get());
  }

  template <class T>
  Channel<T>& GetChannel() {
    const std::size_t slot = detail::EventSlot<T>();
    if (slot >= channels_.size()) channels_.resize(slot + 1);
    if (!channels_[slot]) channels_[slot] = std::make_unique<Channel<T>>();
    return static_cast<Channel<T>&>(*channels_[slot]);
  }

  template <class T>
  SubscriptionId Add(std::function<void(T&)> handler, const Object* owner,
                     std::weak_ptr<char> ownerToken, bool tied) {
    static_assert(!std::is_const_v<T> && !std::is_reference_v<T>,
                  "register for the plain record type");
    if (!handler) {
      Log::Error("EventBus: an empty " + std::string(EventRecordName<T>()) +
                 " handler was not registered; pass a callable");
      return kNoSubscription;
    }
    Channel<T>& channel = GetChannel<T>();
    // Handlers tied to destroyed nodes are only noticed lazily; sweeping when
    // the list has doubled keeps never-sent types from growing without bound.
    if (channel.depth == 0 && channel.entries.size() >= 2 * channel.sizeAtSweep + 8)
      channel.Sweep();
    const SubscriptionId id = nextId_++;
    channel.entries.push_back({id, std::move(handler), owner, std::move(ownerToken), tied, false});
    return id;
  }

  template <class T>
  void Deliver(T& record) {
    if (tracer_) tracer_(EventRecordName<T>(), EventRecordFieldsJson(record));
    Channel<T>* channel = FindChannel<T>();
    if (!channel) return;
    DeliveryScope scope(*channel);
    // Entries added from here on are past `count`: they wait for the next send.
    const std::size_t count = channel->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      auto& entry = channel->entries[i];
      if (entry.removed) continue;
      if (entry.Orphaned()) {
        channel->End(entry);
        continue;
      }
      entry.handler(record);
    }
  }

  std::vector<std::unique_ptr<ChannelBase>> channels_;
  SubscriptionId nextId_ = 1;
  Tracer tracer_;
};

}  // namespace engine
