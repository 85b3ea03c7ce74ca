#pragma once
// One stored preference as a listing returns it: the key, and the value in the
// type it was stored with. The headless runner dumps these sorted by key.

#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The three kinds of values the preferences store keeps.
enum class PrefsType { Int, Float, String };

/// The type's name as the database and dumps spell it: "int", "float", "string".
constexpr std::string_view PrefsTypeName(PrefsType type) {
  switch (type) {
    case PrefsType::Int:
      return "int";
    case PrefsType::Float:
      return "float";
    case PrefsType::String:
      return "string";
  }
  return "?";
}

struct PrefsEntry {
  std::string key;
  /// Alternative 0 is an int, 1 a float, 2 a string (in PrefsType order).
  std::variant<int, float, std::string> value;

  /// The type the value was stored with.
  PrefsType Type() const { return static_cast<PrefsType>(value.index()); }

  bool operator==(const PrefsEntry&) const = default;
};

}  // namespace engine
