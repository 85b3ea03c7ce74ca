#pragma once
// Run-time state of a component that a copy must not inherit. Instantiate
// copies components with their copy constructors; configuration is copied,
// while state wrapped in ResetOnCopy (a playing sound's clock, live particles,
// trail points, an animator's current state) starts fresh in the copy.

#include <utility>

namespace engine {

template <class T>
class ResetOnCopy {
 public:
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value = T{};
    return *this;
  }
  ResetOnCopy(ResetOnCopy&&) noexcept = default;
  ResetOnCopy& operator=(ResetOnCopy&&) noexcept = default;
  ~ResetOnCopy() = default;

  T value{};

  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
};

}  // namespace engine
