#pragma once
// Reads a runner script line by line from a file or a pipe. Lines may end in
// LF, CR LF or a lone CR (scripts saved by any editor), a UTF-8 byte-order mark
// before the first line is skipped, and lines are counted in 64 bits. A line
// never waits for the character after it, so a program driving the runner
// through a pipe gets each answer as soon as its line is complete.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace app {

class ScriptLineReader {
 public:
  /// The most bytes of one line that are kept; no command comes near it.
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;

  explicit ScriptLineReader(std::istream& in);

  /// Reads the next line without its line end; false once the input is used up.
  bool Next(std::string& line);
  /// The number of the line last read, counting from 1.
  long long LineNumber() const { return lineNumber_; }
  /// Whether the line last read was longer than kMaxLineBytes (its start is kept).
  bool LineTooLong() const { return tooLong_; }

 private:
  std::istream& in_;
  long long lineNumber_ = 0;
  bool tooLong_ = false;
  bool skipLineFeed_ = false;  // the last line ended in CR; a LF right after belongs to it
  bool atStart_ = true;
};

}  // namespace app
