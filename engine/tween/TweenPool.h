#pragma once
// Keeps the memory of finished tweens for the next ones. A tween lives in one
// block with its shared count (it is made with allocate_shared), and an
// animation that loops by starting new tweens every round (a guide hand
// pointing again and again) would otherwise go to the heap each round, in
// frames that should not touch it at all. Blocks come in 16-byte steps and
// wait in one list per step; a block is given back when the last tween handle
// lets go of it, and the lists only ever hold as many as were alive at once.

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class TweenPool {
 public:
  /// A block of at least `bytes`, from the lists when one waits there.
  static void* Take(std::size_t bytes);
  /// Hands a block taken with the same `bytes` back to its list.
  static void Give(void* block, std::size_t bytes);
  /// Blocks waiting in the lists (for tests and benchmarks).
  static std::size_t Waiting();

  /// The allocator allocate_shared takes, drawing on the lists.
  template <class T>
  struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    explicit(false) Allocator(const Allocator<U>& /*other*/) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) { Give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const {
      return true;
    }
  };

  /// A tween of type T made in a pooled block.
  template <class T, class... Args>
  static std::shared_ptr<T> Make(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
  }
};

}  // namespace engine
