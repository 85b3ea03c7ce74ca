#pragma once
// What a type needs to travel on the EventBus with a readable trace: a name and
// its fields as JSON. Any default-constructible or caller-built type can be
// sent; a type that declares EVENT_RECORD(Name, field...) in its body also shows
// up in traces under that name with those fields. Without the declaration the
// trace falls back to the compiler's type name and {}.
//
//   struct LevelStep {
//     EVENT_RECORD(LevelStep, count)
//     int count = 1;
//   };
//
// Field values are converted by EventFieldJson: numbers, bools, texts and enums
// (as their integer values) as nlohmann does; floats by their shortest decimal
// form, so 0.1f traces as 0.1; optionals as null or the value; Vec2/Vec3 as
// arrays; node handles as the node's path, or null once the node is gone.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A record type that names itself for traces.
template <class T>
concept NamedEventRecord = requires {
  { T::kEventName } -> std::convertible_to<std::string_view>;
};

/// A record type that can list its fields for traces.
template <class T>
concept JsonEventRecord = requires(const T& record) {
  { record.ToJson() } -> std::convertible_to<nlohmann::json>;
};

/// The name a record type is traced under.
template <class T>
std::string_view EventRecordName() {
  if constexpr (NamedEventRecord<T>) {
    return T::kEventName;
  } else {
    return typeid(T).name();
  }
}

/// The fields of a record for traces; {} for records that list none.
template <class T>
nlohmann::json EventRecordFields(const T& record) {
  if constexpr (JsonEventRecord<T>) {
    return record.ToJson();
  } else {
    return nlohmann::json::object();
  }
}

/// A float as the double nearest to its shortest decimal form.
nlohmann::json EventFieldJson(float value);
/// A vector as [x, y].
nlohmann::json EventFieldJson(const Vec2& value);
/// A vector as [x, y, z].
nlohmann::json EventFieldJson(const Vec3& value);
/// A vector or colour as [x, y, z, w].
nlohmann::json EventFieldJson(const Vec4& value);
/// A node handle as the node's path, or null once it is gone.
nlohmann::json EventFieldJson(const Ref<Node>& value);

/// Everything else as nlohmann converts it.
template <class V>
nlohmann::json EventFieldJson(const V& value) {
  return nlohmann::json(value);
}

/// An optional value as null or the value.
template <class V>
nlohmann::json EventFieldJson(const std::optional<V>& value) {
  if (!value) return nullptr;
  return EventFieldJson(*value);
}

}  // namespace engine

// --- EVENT_RECORD ------------------------------------------------------------
// Up to ten fields; more would mean the record wants to be split.

#define ENGINE_EVENT_FIELD_(f) fields[#f] = ::engine::EventFieldJson(f);
#define ENGINE_EVENT_FE_1_(a) ENGINE_EVENT_FIELD_(a)
#define ENGINE_EVENT_FE_2_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_1_(__VA_ARGS__)
#define ENGINE_EVENT_FE_3_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_2_(__VA_ARGS__)
#define ENGINE_EVENT_FE_4_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_3_(__VA_ARGS__)
#define ENGINE_EVENT_FE_5_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_4_(__VA_ARGS__)
#define ENGINE_EVENT_FE_6_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_5_(__VA_ARGS__)
#define ENGINE_EVENT_FE_7_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_6_(__VA_ARGS__)
#define ENGINE_EVENT_FE_8_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_7_(__VA_ARGS__)
#define ENGINE_EVENT_FE_9_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_8_(__VA_ARGS__)
#define ENGINE_EVENT_FE_10_(a, ...) ENGINE_EVENT_FIELD_(a) ENGINE_EVENT_FE_9_(__VA_ARGS__)
#define ENGINE_EVENT_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, name, ...) name
#define ENGINE_EVENT_FOR_EACH_(...)                                                            \
  ENGINE_EVENT_PICK_(__VA_ARGS__, ENGINE_EVENT_FE_10_, ENGINE_EVENT_FE_9_, ENGINE_EVENT_FE_8_, \
                     ENGINE_EVENT_FE_7_, ENGINE_EVENT_FE_6_, ENGINE_EVENT_FE_5_,               \
                     ENGINE_EVENT_FE_4_, ENGINE_EVENT_FE_3_, ENGINE_EVENT_FE_2_,               \
                     ENGINE_EVENT_FE_1_, unused_)                                              \
  (__VA_ARGS__)

/// Declares a record's trace name and the fields its trace lists, in a class body.
#define EVENT_RECORD(Name, ...)                           \
  static constexpr std::string_view kEventName = #Name;   \
  ::nlohmann::json ToJson() const {                       \
    ::nlohmann::json fields = ::nlohmann::json::object(); \
    __VA_OPT__(ENGINE_EVENT_FOR_EACH_(__VA_ARGS__))       \
    return fields;                                        \
  }
