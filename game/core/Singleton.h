#pragma once
// Base of the plain singletons: an ordinary object created on first use and
// kept until the process ends (class SDKManager : public Singleton<SDKManager>).
//
// Instance() may be called from any thread: the first use takes a per-type
// lock and tests again under it, so exactly one T is ever built. A constructor
// that throws leaves no instance behind; the exception reaches the caller and
// the next call tries again. The object is not destroyed at exit (no exit-time
// destruction order can bite); Reset() drops it so that a test starts from a
// fresh instance, and is for tests only: it must not race with Instance(), and
// every reference taken before it dangles afterwards.
//
// T needs a parameterless constructor that Singleton<T> can reach (public, or
// private with `friend class Singleton<T>;`).

#include <atomic>
#include <mutex>

namespace game {

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  /// The one T, built on first use.
  static T& Instance() {
    T* existing = instance_.load(std::memory_order_acquire);
    if (existing) return *existing;
    std::lock_guard<std::mutex> lock(syncRoot_);
    existing = instance_.load(std::memory_order_relaxed);
    if (!existing) {
      existing = new T();  // a throw leaves instance_ null and unlocks
      instance_.store(existing, std::memory_order_release);
    }
    return *existing;
  }

  /// Destroys the instance, if any; the next Instance() builds a new one.
  static void Reset() {
    std::lock_guard<std::mutex> lock(syncRoot_);
    delete instance_.exchange(nullptr, std::memory_order_acq_rel);
  }

  /// Whether the instance has been built.
  static bool IsCreated() { return instance_.load(std::memory_order_acquire) != nullptr; }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::atomic<T*> instance_{nullptr};
  static inline std::mutex syncRoot_;
};

}  // namespace game
