#pragma once
// The type test behind GetComponent and every search for components by type:
// the answer of dynamic_cast, remembered per concrete class. Interface code
// asks a node's components for their type many times per picture per frame,
// and dynamic_cast walks the class tree comparing type names each time; a
// component's concrete class fixes both whether it is a T and where the T
// sits inside it, so one lookup keyed by its type_info serves every later ask.
//
// The memory is per thread and per T, 128 entries of two words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

namespace detail {
inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
}  // namespace detail

/// `component` as a T, or null when it is none: what dynamic_cast gives.
template <class T, class C>
T* ComponentCast(C* component) {
  static_assert(std::is_base_of_v<Component, std::remove_cv_t<C>>);
  using Target = std::conditional_t<std::is_const_v<C>, const T, T>;
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<C>>) {
    return component;
  } else {
    // Two ways per set, the newest first: a class that meets two others in
    // its set asks dynamic_cast again, nothing worse.
    struct Entry {
      const std::type_info* type = nullptr;
      std::ptrdiff_t offset = detail::kNotA;  // where the T starts, or detail::kNotA
    };
    constexpr std::size_t kSets = 64;
    static thread_local std::array<std::array<Entry, 2>, kSets> known;
    const std::type_info* type = &typeid(*component);
    const auto key = reinterpret_cast<std::uintptr_t>(type);
    std::array<Entry, 2>& set = known[(key * 0x9E3779B97F4A7C15ull) >> 58];
    const auto* bytes = reinterpret_cast<const unsigned char*>(component);
    std::ptrdiff_t offset;
    if (set[0].type == type) {
      offset = set[0].offset;
    } else if (set[1].type == type) {
      offset = set[1].offset;
    } else {
      Target* cast = dynamic_cast<Target*>(component);
      set[1] = set[0];
      set[0] = {type, cast ? reinterpret_cast<const unsigned char*>(cast) - bytes : detail::kNotA};
      return cast;
    }
    if (offset == detail::kNotA) return nullptr;
    return reinterpret_cast<Target*>(const_cast<unsigned char*>(bytes) + offset);
  }
}

}  // namespace engine
