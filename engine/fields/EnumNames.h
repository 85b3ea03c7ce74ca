#pragma once
// The names an enumeration's values have in scene and prefab files, and in
// dumps and messages. Kept apart from the field readers (FieldCodec.h), which
// bring the JSON library along: a header that only names its enumeration's
// values includes this one, so the many sources that see such a header do not
// parse the JSON library for it.

#include <span>
#include <string_view>
#include <utility>

namespace engine {

/// Names of an enumeration for files; specialise with ENUM_NAMES.
template <class E>
struct EnumNames {
  static constexpr bool kDefined = false;
};

}  // namespace engine

/// Gives an enumeration its names in files:
/// ENUM_NAMES(PoolType, {PoolType::Obj, "Obj"}, {PoolType::UI, "UI"})
#define ENUM_NAMES(EnumType, ...)                                                  \
  template <>                                                                      \
  struct engine::EnumNames<EnumType> {                                             \
    static constexpr bool kDefined = true;                                         \
    static std::span<const std::pair<EnumType, std::string_view>> Values() {       \
      static const std::pair<EnumType, std::string_view> values[] = {__VA_ARGS__}; \
      return values;                                                               \
    }                                                                              \
  };
