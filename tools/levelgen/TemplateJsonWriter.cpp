/*
 * Turns a JSON tree into text by measuring before breaking. Write calls Pretty, which asks Compact
 * for the one-line form of a value and uses it if it fits; otherwise it opens the object or array
 * and treats each entry the same way, two columns deeper. Rounding is separate: Number is for use
 * while a tree is built, and Write prints the stored values as they stand.
 */
#include "tools/levelgen/TemplateJsonWriter.h"

#include <cmath>

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::size_t kWidth = 100;

std::string Compact(const Json& value) {
  if (value.is_object()) {
    if (value.empty()) return "{}";
    std::string out = "{";
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      out += (first ? "" : ", ") + Json(key).dump() + ": " + Compact(item);
      first = false;
    }
    return out + "}";
  }
  if (value.is_array()) {
    if (value.empty()) return "[]";
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Compact(value[i]);
    return out + "]";
  }
  return value.dump();
}

void Pretty(const Json& value, std::size_t indent, std::size_t prefix, std::string& out) {
  const std::string compact = Compact(value);
  // The prefix is the width of the key already on this line. A long string or number is printed
  // whole, as only objects and arrays with entries can be broken.
  if (indent + prefix + compact.size() <= kWidth || !(value.is_object() || value.is_array()) ||
      value.empty()) {
    out += compact;
    return;
  }
  const std::string inner(indent + 2, ' ');
  if (value.is_object()) {
    out += "{\n";
    std::size_t i = 0;
    for (const auto& [key, item] : value.items()) {
      const std::string head = Json(key).dump() + ": ";
      out += inner + head;
      Pretty(item, indent + 2, head.size(), out);
      out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "}";
    return;
  }
  out += "[\n";
  for (std::size_t i = 0; i < value.size(); ++i) {
    out += inner;
    Pretty(value[i], indent + 2, 0, out);
    out += i + 1 < value.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + "]";
}

}  // namespace

std::string TemplateJsonWriter::Write(const Json& value) {
  std::string out;
  Pretty(value, 0, 0, out);
  return out + "\n";
}

Json TemplateJsonWriter::Number(double v) {
  const double rounded = std::round(v * 10000.0) / 10000.0;
  if (rounded == 0.0) return 0;  // no "-0"
  // The size limit keeps the value well within the range of long long before the cast; larger
  // whole numbers stay doubles.
  if (std::fabs(rounded) < 1e9 && rounded == std::floor(rounded))
    return static_cast<long long>(rounded);
  return rounded;
}

}  // namespace levelgen
