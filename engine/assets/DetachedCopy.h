#pragma once
// Copies a node tree into a new detached tree (held by no scene, so no hook
// runs), as Instantiate does for a live one: names, flags, transforms and
// component configuration are copied, and references that point inside the
// tree are moved to the copies. The scene loader uses it for prefab instances
// written inside a file.

#include <memory>

#include "engine/core/Node.h"

namespace engine {

/// A detached copy of `original` and its subtree, under the same name.
std::unique_ptr<Node> CopyDetached(const Node& original);

}  // namespace engine
