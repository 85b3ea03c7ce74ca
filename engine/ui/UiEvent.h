#pragma once
// A list of handlers a widget calls when something happens to it (a button's
// click, a slider's new value), in the order they were added. A handler may
// be tied to an owner object: once the owner is destroyed the handler is
// dropped, so a panel that goes away leaves no dangling call behind.
//
// Changes made while the event is being called (the same rules as EventBus):
//  - A handler added during a call is not called by it; it hears the next one.
//  - A handler removed during a call and not yet called is skipped; one that
//    removes itself finishes its own call.
//  - RemoveAllListeners during a call skips every handler not yet called.
//  - An event freed during a call (its widget destroyed at once by a handler)
//    calls nothing more.
//  - A nested Invoke (a handler invoking the same event) runs completely, by
//    the same rules, before the outer call goes on.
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
  ~UiEvent() {
    // A call still running on this event must see its handlers gone.
    if (list_) list_->entries.clear();
  }

  /// Adds a handler; returns its id for RemoveListener.
  int AddListener(Handler handler) { return Add(std::move(handler), {}, false); }
  /// Adds a handler that lives only as long as `owner`.
  int AddListener(const Object& owner, Handler handler) {
    return Add(std::move(handler), owner.LifetimeToken(), true);
  }
  /// Removes one handler by the id AddListener gave.
  void RemoveListener(int id) {
    if (list_) std::erase_if(list_->entries, [id](const Entry& e) { return e.id == id; });
  }
  /// Removes every handler.
  void RemoveAllListeners() {
    if (list_) list_->entries.clear();
  }
  /// Number of handlers whose owners still live.
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    if (list_)
      for (const auto& e : list_->entries) n += e.Live() ? 1 : 0;
    return n;
  }

  /// Calls every handler in the order added (see the rules above).
  void Invoke(Args... args) {
    if (!list_) return;
    // The list outlives this call even if a handler frees the event; only
    // locals are touched once the first handler has run.
    const std::shared_ptr<List> list = list_;
    std::erase_if(list->entries, [](const Entry& e) { return !e.Live(); });
    const std::vector<Entry> snapshot = list->entries;
    for (const auto& e : snapshot) {
      if (!e.Live() || !list->Contains(e.id)) continue;
      e.handler(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Handler handler;
    std::weak_ptr<char> owner;
    bool owned = false;
    bool Live() const { return !owned || !owner.expired(); }
  };
  struct List {
    std::vector<Entry> entries;
    int nextId = 0;
    bool Contains(int id) const {
      for (const auto& e : entries)
        if (e.id == id) return true;
      return false;
    }
  };
  int Add(Handler handler, std::weak_ptr<char> owner, bool owned) {
    if (!handler) return 0;
    if (!list_) list_ = std::make_shared<List>();
    const int id = ++list_->nextId;
    list_->entries.push_back(Entry{id, std::move(handler), std::move(owner), owned});
    return id;
  }
  // Shared with calls in progress; created with the first handler.
  std::shared_ptr<List> list_;
};

}  // namespace engine
