#pragma once
// The managers of the area unlocks key their stored flags by node name, so a
// repeated name makes two objects share one flag. This finds the first such
// name for their log line.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace game {

/// The first node name that repeats in `nodes` (null entries skipped), or an empty text.
inline std::string FirstDuplicateName(const std::vector<const engine::Node*>& nodes) {
  std::set<std::string, std::less<>> seen;
  for (const engine::Node* node : nodes)
    if (node && !seen.insert(node->Name()).second) return node->Name();
  return {};
}

}  // namespace game
