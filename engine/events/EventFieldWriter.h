#pragma once
// Receives the fields of an event record one by one, by name, for traces. A
// record lists its fields through EVENT_RECORD (see EventRecord.h), which
// calls Write for each; Write sorts the value into one of the few kinds a
// trace knows, so records and the bus never see how a trace is printed.
//
// Kinds: null, bools, signed and unsigned integers (enums as their integer
// values), floats (traced by their shortest decimal form, so 0.1f reads 0.1),
// doubles, texts, float vectors (Vec2, Vec3, Vec4 as arrays), node handles
// (the node's path, or null once the node is gone) and optionals (null or the
// value).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class EventFieldWriter {
 public:
  virtual ~EventFieldWriter() = default;

  /// A field with no value.
  virtual void WriteNull(std::string_view name) = 0;
  /// A yes or no.
  virtual void WriteBool(std::string_view name, bool value) = 0;
  /// A signed whole number (enums too).
  virtual void WriteInteger(std::string_view name, std::int64_t value) = 0;
  /// An unsigned whole number.
  virtual void WriteUnsigned(std::string_view name, std::uint64_t value) = 0;
  /// A float, to be shown by its shortest decimal form.
  virtual void WriteFloat(std::string_view name, float value) = 0;
  /// A double.
  virtual void WriteDouble(std::string_view name, double value) = 0;
  /// A text.
  virtual void WriteText(std::string_view name, std::string_view value) = 0;
  /// A vector or colour of `count` floats.
  virtual void WriteFloats(std::string_view name, const float* values, std::size_t count) = 0;

  /// A node handle: the node's path, or null once the node is gone.
  void Write(std::string_view name, const Ref<Node>& value);

  /// Any other field, sorted into its kind.
  template <class V>
  void Write(std::string_view name, const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
      WriteBool(name, value);
    } else if constexpr (std::is_enum_v<V>) {
      WriteInteger(name, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
      WriteInteger(name, value);
    } else if constexpr (std::is_integral_v<V>) {
      WriteUnsigned(name, value);
    } else if constexpr (std::is_same_v<V, float>) {
      WriteFloat(name, value);
    } else if constexpr (std::is_floating_point_v<V>) {
      WriteDouble(name, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
      WriteText(name, std::string_view(value));
    } else if constexpr (std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                         std::is_same_v<V, Vec4>) {
      WriteFloats(name, &value[0], static_cast<std::size_t>(V::length()));
    } else {
      static_assert(sizeof(V) == 0,
                    "an EVENT_RECORD field has a type traces cannot show: use a number, bool, "
                    "enum, text, Vec2/3/4, Ref<Node> or an optional of one");
    }
  }

  /// An optional field: null, or its value.
  template <class V>
  void Write(std::string_view name, const std::optional<V>& value) {
    if (value) {
      Write(name, *value);
    } else {
      WriteNull(name);
    }
  }
};

}  // namespace engine
