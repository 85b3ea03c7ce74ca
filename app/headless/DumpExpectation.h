#pragma once
// One `expect KEY.PATH VALUE` line of a runner script: a value the dump must hold
// at that moment. A scenario states with these what it checks, so a change in a
// number nobody cares about (a screen point, a float's last digits) does not fail it,
// while the facts it exists for do. Keys are joined by dots and a list is indexed by
// its position (`ui.active.0`); the value is read as JSON when it is JSON (`12`,
// `true`, `null`, `[1,2]`) and as a string otherwise (`Completed`). A number may be
// followed by a tolerance (`expect prefs.PlayerPref_CountDown 896.76 0.01`) where a
// stored float is the point but its last digits are not. `absent KEY.PATH`
// states the opposite: the dump holds nothing there (a closed panel's texts, say).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

class DumpExpectation {
 public:
  /// Reads an expectation; nullopt with `error` when the key path is malformed.
  static std::optional<DumpExpectation> Parse(const std::string& keyPath,
                                              const std::string& valueText, std::string& error);
  /// Reads a numeric expectation that holds within `tolerance`; nullopt with `error` when
  /// the value or the tolerance is not a number.
  static std::optional<DumpExpectation> ParseWithin(const std::string& keyPath,
                                                    const std::string& valueText,
                                                    const std::string& toleranceText,
                                                    std::string& error);

  /// Reads an `absent` line: the dump must hold nothing at `keyPath`.
  static std::optional<DumpExpectation> ParseAbsent(const std::string& keyPath, std::string& error);

  /// Checks the dump; a message saying what was found instead, or none when it holds.
  std::optional<std::string> Check(const nlohmann::json& dump) const;

 private:
  DumpExpectation() = default;

  std::string keyPath_;
  std::vector<std::string> keys_;
  std::string valueText_;
  bool absent_ = false;
  double tolerance_ = 0.0;
};

}  // namespace app
