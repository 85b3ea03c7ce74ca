#pragma once
// Thrown by the scene loader when a prefab read inside another file meets the
// node depth limit (kMaxNodeDepth), maybe only because of where it is read. It
// is no refusal of that prefab: it travels up through the files being read to
// the outermost one. There the asset library reads the prefab where the limit
// was met on its own and tries the outer file again, so that every prefab is
// judged by its own tree, whatever order the files are read in. Deliberately not
// a std::exception, so that no loader on the way takes it for a fault of its
// own file.

#include <string>

#include "engine/fields/ContentLimits.h"

namespace engine {

struct PrefabNestingTooDeep {
  /// The prefab being read when the limit was met.
  std::string innermost;
  /// The prefabs being read inside one another then, outermost first ("A -> B -> C").
  std::string chain;
  /// "<file>: <pointer>" of the node past the limit.
  std::string where;

  /// The message of an outermost `file` that cannot be read for this.
  std::string Describe(const std::string& file) const {
    return file + ": the prefabs it holds nest nodes more than " + std::to_string(kMaxNodeDepth) +
           " levels deep (" + chain + "; the limit is met at " + where + "); flatten the tree";
  }
};

}  // namespace engine
