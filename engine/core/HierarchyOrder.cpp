#include "engine/core/HierarchyOrder.h"

#include "engine/core/Node.h"

namespace engine {

namespace {

std::size_t DepthOf(const Node* node) {
  std::size_t depth = 0;
  for (; node->Parent(); node = node->Parent()) ++depth;
  return depth;
}

std::size_t ComponentIndexOf(const Component& component) {
  const auto& list = component.GetNode().Components();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &component) return i;
  return list.size();
}

}  // namespace

bool ComesBeforeInHierarchy(const Component& a, const Component& b) {
  if (&a == &b) return false;
  const Node* nodeA = a.NodePtr();
  const Node* nodeB = b.NodePtr();
  if (nodeA == nodeB) return ComponentIndexOf(a) < ComponentIndexOf(b);
  // Bring both to the same depth; if they meet, one node is an ancestor of the
  // other, and the ancestor comes first.
  std::size_t depthA = DepthOf(nodeA);
  std::size_t depthB = DepthOf(nodeB);
  const Node* x = nodeA;
  const Node* y = nodeB;
  for (; depthA > depthB; --depthA) x = x->Parent();
  for (; depthB > depthA; --depthB) y = y->Parent();
  if (x == y) return x == nodeA;
  while (x->Parent() != y->Parent()) {
    x = x->Parent();
    y = y->Parent();
  }
  return x->SiblingIndex() < y->SiblingIndex();
}

}  // namespace engine
