#pragma once
// How the SDK modules spell values in their log lines: whole numbers in
// decimal, floats in their shortest everyday form (1.5, 2), and the two ways
// a bool is written ("True"/"False" for most modules, "true"/"false" for the
// real SDK's configuration lines).

#include <string>

namespace game {

class SdkLogText {
 public:
  SdkLogText() = delete;
  /// A float as "1.5" or "2".
  static std::string Float(float value);
  /// "True" or "False".
  static std::string TitleBool(bool value) { return value ? "True" : "False"; }
  /// "true" or "false".
  static std::string LowerBool(bool value) { return value ? "true" : "false"; }
};

}  // namespace game
