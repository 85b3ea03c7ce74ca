#pragma once
// Writes a template as JSON text that reads well in a diff and comes out the
// same byte for byte on every machine: keys in the order they were added, a
// value on one line when it fits in 100 columns, otherwise one entry a line,
// numbers rounded to four decimals with whole numbers written without a point.

#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

class TemplateJsonWriter {
 public:
  /// The text of `value`, ending in a newline.
  static std::string Write(const nlohmann::ordered_json& value);
  /// `v` rounded to four decimals, as a whole JSON number when it has no fraction.
  static nlohmann::ordered_json Number(double v);
};

}  // namespace levelgen
