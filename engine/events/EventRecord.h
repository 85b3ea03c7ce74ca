#pragma once
// What a type needs to travel on the EventBus with a readable trace: a name and
// its fields. Any default-constructible or caller-built type can be sent; a
// type that declares EVENT_RECORD(Name, field...) in its body also shows up in
// traces under that name with those fields. Without the declaration the trace
// falls back to the compiler's type name and {}.
//
//   struct LevelStep {
//     EVENT_RECORD(LevelStep, count)
//     int count = 1;
//   };
//
// Fields go out through EventFieldWriter (which says what kinds of values a
// field may hold); traces show them as a JSON object with the keys in
// alphabetical order, built in EventRecord.cpp so that no record or bus
// header pulls in a JSON library.

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/events/EventFieldWriter.h"

namespace engine {

/// A record type that names itself for traces.
template <class T>
concept NamedEventRecord = requires {
  { T::kEventName } -> std::convertible_to<std::string_view>;
};

/// A record type that can list its fields for traces.
template <class T>
concept FieldListingEventRecord = requires(const T& record, EventFieldWriter& out) {
  record.WriteEventFields(out);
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

/// Hands a record's fields to `out`; records that list none write nothing.
template <class T>
void WriteEventRecordFields(const T& record, EventFieldWriter& out) {
  if constexpr (FieldListingEventRecord<T>) record.WriteEventFields(out);
}

namespace detail {
/// The fields `write` hands over for `record`, as the text of a JSON object.
std::string EventFieldsJson(void (*write)(const void* record, EventFieldWriter& out),
                            const void* record);
}  // namespace detail

/// A record's fields as the text of a JSON object, keys in alphabetical order.
template <class T>
std::string EventRecordFieldsJson(const T& record) {
  return detail::EventFieldsJson(
      [](const void* r, EventFieldWriter& out) {
        WriteEventRecordFields(*static_cast<const T*>(r), out);
      },
      &record);
}

}  // namespace engine

// --- EVENT_RECORD ------------------------------------------------------------
// Up to ten fields; more would mean the record wants to be split.

#define ENGINE_EVENT_FIELD_(f) out.Write(#f, f);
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
#define EVENT_RECORD(Name, ...)                                                   \
  static constexpr std::string_view kEventName = #Name;                           \
  void WriteEventFields([[maybe_unused]] ::engine::EventFieldWriter& out) const { \
    __VA_OPT__(ENGINE_EVENT_FOR_EACH_(__VA_ARGS__))                               \
  }
