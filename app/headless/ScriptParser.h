#pragma once
// Reads runner script lines into commands. One command per line; '#' starts a
// comment; blank lines are skipped; a word in double quotes may hold spaces and
// '#' (inside it \" is a quote and \\ a backslash). Seconds become whole frames
// of the run's frame time here, so a command that would run more frames than a
// command may is refused before anything runs. A line that is not a valid
// command yields an error text saying what was wrong, for
// "error: line N: <reason>".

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
  /// The furthest a pointer may be placed from the screen's corner, in pixels.
  static constexpr double kMaxPointerPixels = 1'000'000.0;

  /// A parser for a run whose frames last `frameSeconds`.
  explicit ScriptParser(double frameSeconds);

  /// Parses one line; `lineNumber` counts from 1.
  ParsedLine Parse(std::string_view line, long long lineNumber) const;

  /// The script commands, one a line, for --help.
  static const char* CommandHelp();

 private:
  double frameSeconds_;
};

}  // namespace app
