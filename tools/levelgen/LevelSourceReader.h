#pragma once
// Reads a level source file (JSON) into a LevelSource. Strict like the game's
// own loader: an unknown key, a wrong value or a reference to a strip that is
// not there is refused with the file, the JSON pointer and what was expected,
// so a typo never turns silently into a different level.

#include <stdexcept>
#include <string>

#include "tools/levelgen/LevelSource.h"

namespace levelgen {

/// A source that cannot be expanded; what() reads "<file>: <pointer>: <what was wrong>".
class LevelSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelSourceReader {
 public:
  /// Parses `text` as the source of the level `name`; `file` only names it in messages.
  static LevelSource Read(const std::string& text, const std::string& name,
                          const std::string& file);
  /// Reads the file at `path`; the level is named after the file up to its first dot.
  static LevelSource ReadFile(const std::string& path);
};

}  // namespace levelgen
