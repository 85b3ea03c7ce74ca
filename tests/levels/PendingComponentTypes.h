#pragma once
// Which component types the level templates configure that the game does not
// register yet with their fields: while the subsystems that own them are being
// written elsewhere, the templates cannot load and the replays cannot run.

#include <string>

namespace levelstest {

class PendingComponentTypes {
 public:
  /// The names of such types, blank-separated with a leading blank, or empty when none.
  static std::string List();
};

}  // namespace levelstest
