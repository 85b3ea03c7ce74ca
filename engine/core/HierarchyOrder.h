#pragma once
// The order in which a depth-first walk of a scene meets components: roots in
// list order, a node's components (in component order) before its children,
// children in list order. Services that keep their own lists of components
// use it to hand things on in the same order a walk of the tree would.

namespace engine {

class Component;

/// Whether `a` comes before `b` in a depth-first walk of their scene.
bool ComesBeforeInHierarchy(const Component& a, const Component& b);

}  // namespace engine
