/*
 * Walks up the current parent chain on each call and stores nothing, so a later call can give a
 * different answer.
 */
#include "engine/tween/Lifetime.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

bool IsNodeGoingAway(const Node* node) {
  if (!node) return true;
  for (const Node* n = node; n; n = n->Parent())
    if (n->IsDestroyQueued()) return true;
  return false;
}

bool IsComponentGoingAway(const Component* component) {
  if (!component || component->IsDestroyQueued()) return true;
  // A component without a node counts as going away.
  return IsNodeGoingAway(component->NodePtr());
}

}  // namespace engine
