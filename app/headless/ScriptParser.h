#pragma once
// Reads runner script lines into commands. One command per line; '#' starts a
// comment; blank lines are skipped. A line that is not a valid command yields
// an error text saying what was wrong, for "error: line N: <reason>".

#include <optional>
#include <string>
#include <string_view>

#include "app/headless/ScriptCommand.h"

namespace app {

/// A command, nothing (blank or comment line), or what was wrong with the line.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::string error;
  bool Ok() const { return error.empty(); }
};

class ScriptParser {
 public:
  /// Parses one line; `lineNumber` counts from 1.
  static ParsedLine Parse(std::string_view line, int lineNumber);
};

}  // namespace app
