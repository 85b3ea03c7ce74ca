#pragma once
// A list of handlers a widget calls when something happens to it (a button's
// click, a slider's new value). Handlers added while the event runs are called
// from the next time on. A handler may be tied to an owner object: once the
// owner is destroyed the handler is dropped, so a panel that goes away leaves
// no dangling call behind.
//
// Handlers are wiring made at run time, not configuration: a copied widget
// (Instantiate) starts with none, so a template's handlers never fire for its
// copies.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  UiEvent() = default;
  /// A copy starts without handlers (see above).
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }
  UiEvent(UiEvent&&) noexcept = default;
  UiEvent& operator=(UiEvent&&) noexcept = default;
  ~UiEvent() = default;

  /// Adds a handler; returns its id for RemoveListener.
  int AddListener(Handler handler) { return Add(std::move(handler), {}, false); }
  /// Adds a handler that lives only as long as `owner`.
  int AddListener(const Object& owner, Handler handler) {
    return Add(std::move(handler), owner.LifetimeToken(), true);
  }
  /// Removes one handler by the id AddListener gave.
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  /// Removes every handler.
  void RemoveAllListeners() { entries_.clear(); }
  /// Number of handlers whose owners still live.
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += (!e.owned || !e.owner.expired()) ? 1 : 0;
    return n;
  }

  /// Calls every handler in the order added.
  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
    const std::vector<Entry> snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e.owned && e.owner.expired()) continue;
      e.handler(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Handler handler;
    std::weak_ptr<char> owner;
    bool owned = false;
  };
  int Add(Handler handler, std::weak_ptr<char> owner, bool owned) {
    if (!handler) return 0;
    entries_.push_back(Entry{++nextId_, std::move(handler), std::move(owner), owned});
    return nextId_;
  }
  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace engine
