#pragma once
// A value that tells its listeners when it changes. SetValue notifies the
// registered handlers, in registration order, only when the new value differs
// from the held one (types without == notify on every SetValue); the
// constructor and SetWithoutNotify write directly and notify nobody, which is
// how a model loads its stored value before anyone listens.
//
// Handlers may register and unregister handlers, and set the value again,
// while a notification runs: a handler removed during a round is not called
// after its removal, one added during a round is first called on the next
// change, and a nested change runs its own full round before the outer round
// goes on with the value it started with. A handler registered with an owner
// object ends by itself once that object is destroyed, which ties a listener
// to the node or component that added it. The value must outlive its
// notification rounds: do not destroy it from one of its handlers.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class BindableValue {
 public:
  using Handler = std::function<void(const T&)>;
  using HandlerId = std::uint64_t;

  BindableValue() = default;
  explicit BindableValue(T initial) : value_(std::move(initial)) {}
  BindableValue(const BindableValue&) = delete;
  BindableValue& operator=(const BindableValue&) = delete;

  /// The held value.
  const T& Value() const { return value_; }

  /// Stores `value` and, when it differs from the held one, calls every handler with it.
  void SetValue(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == value_) return;
    }
    value_ = std::move(value);
    Notify();
  }

  /// Stores `value` without calling anyone (initial loads).
  void SetWithoutNotify(T value) { value_ = std::move(value); }

  /// Adds a handler called with the new value on every change; returns its id.
  HandlerId Register(Handler handler) { return Add(std::move(handler), {}, false); }
  /// Adds a handler that ends by itself once `owner` is destroyed.
  HandlerId Register(Handler handler, const Object& owner) {
    return Add(std::move(handler), owner.LifetimeToken(), true);
  }
  /// Adds a handler and calls it at once with the current value.
  HandlerId RegisterWithInitValue(Handler handler) {
    const HandlerId id = Register(handler);
    handler(value_);
    return id;
  }
  /// Adds an owned handler and calls it at once with the current value.
  HandlerId RegisterWithInitValue(Handler handler, const Object& owner) {
    const HandlerId id = Register(handler, owner);
    handler(value_);
    return id;
  }

  /// Removes a handler; unknown or already removed ids are ignored.
  void Unregister(HandlerId id) {
    for (auto& entry : handlers_)
      if (entry.id == id) entry.removed = true;
    Compact();
  }
  /// Removes every handler.
  void UnregisterAll() {
    for (auto& entry : handlers_) entry.removed = true;
    Compact();
  }

  /// Number of handlers that would be called on a change now.
  std::size_t HandlerCount() const {
    std::size_t count = 0;
    for (const auto& entry : handlers_)
      count += entry.removed || (entry.owned && entry.owner.expired()) ? 0 : 1;
    return count;
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    std::weak_ptr<char> owner;
    bool owned;
    bool removed;
  };

  HandlerId Add(Handler handler, std::weak_ptr<char> owner, bool owned) {
    const HandlerId id = nextId_++;
    handlers_.push_back({id, std::move(handler), std::move(owner), owned, false});
    return id;
  }

  void Notify() {
    const T current = value_;
    // Only handlers present when the round starts take part; entries are read
    // by index and the handler copied out, as handlers may grow the list.
    const std::size_t count = handlers_.size();
    ++notifying_;
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].removed) continue;
      if (handlers_[i].owned && handlers_[i].owner.expired()) {
        handlers_[i].removed = true;
        continue;
      }
      const Handler handler = handlers_[i].handler;
      handler(current);
    }
    --notifying_;
    Compact();
  }

  // Entries are only erased outside a round, so indices stay valid inside one.
  void Compact() {
    if (notifying_ == 0) std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
  }

  T value_{};
  std::vector<Entry> handlers_;
  HandlerId nextId_ = 1;
  int notifying_ = 0;
};

}  // namespace engine
