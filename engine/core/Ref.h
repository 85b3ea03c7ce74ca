#pragma once
// Weak handle to a node or component. Reads as none (null) once its target has
// been destroyed, which is how cross references survive objects going away.
// Never keep a raw pointer to another object across frames; keep a Ref.
//
// Copies made while a node tree is being instantiated register themselves with
// the running CloneContext so that Instantiate can point them at the copies.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefBase;

/// Collects the handles copied during one Instantiate and remaps them afterwards.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  /// The context of the Instantiate running on this thread, if any.
  static CloneContext* Current();

  /// Records that `copy` is the clone of `original`.
  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  /// The clone of an object, or null when it lies outside the copied tree.
  Object* Lookup(const Object* original) const;
  /// Remembers a handle copied during the clone.
  void Track(RefBase* ref) { refs_.push_back(ref); }
  /// Points every tracked handle whose target was copied at the copy.
  void RemapAll();

 private:
  std::unordered_map<const Object*, Object*> map_;
  std::vector<RefBase*> refs_;
  CloneContext* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target) { Reset(target); }
  RefBase(const RefBase& other) : target_(other.target_), token_(other.token_) { TrackIfCloning(); }
  RefBase& operator=(const RefBase& other) {
    target_ = other.target_;
    token_ = other.token_;
    TrackIfCloning();
    return *this;
  }
  RefBase(RefBase&&) noexcept = default;
  RefBase& operator=(RefBase&&) noexcept = default;
  ~RefBase() = default;

  /// The target while it lives, else null.
  Object* GetObject() const { return token_.expired() ? nullptr : target_; }
  /// Whether the target is alive.
  bool IsAlive() const { return !token_.expired(); }
  /// Points the handle at another object (or none).
  void Reset(Object* target = nullptr) {
    target_ = target;
    token_ = target ? target->LifetimeToken() : std::weak_ptr<char>();
  }

 private:
  friend class CloneContext;
  void TrackIfCloning() {
    if (auto* ctx = CloneContext::Current()) ctx->Track(this);
  }
  Object* target_ = nullptr;
  std::weak_ptr<char> token_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.Get())) {}

  /// The target while it lives, else null.
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return IsAlive(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace engine
