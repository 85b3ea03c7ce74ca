#pragma once
// Fresh unique ids for file names and the like. They come from the system's
// entropy, never from the engine's seeded generator, so taking one leaves the
// game's random sequence (and every replay that depends on it) untouched.

#include <string>

namespace engine {

class Guid {
 public:
  /// A new random id in its standard text form: 8-4-4-4-12 lowercase hex digits.
  static std::string NewText();
};

}  // namespace engine
