#pragma once
// Whether an object a tween, routine or delayed action works for is going
// away: already freed, or queued for destruction (itself or an ancestor node).
// Anything queued is treated as gone at once, so a level copy replaced during a
// frame fires no late callback in that frame's routine and tween phases.

namespace engine {

class Node;
class Component;

/// True when the node is null or it, or one of its ancestors, is queued for destruction.
bool IsNodeGoingAway(const Node* node);

/// True when the component is null, queued for destruction, or its node is going away.
bool IsComponentGoingAway(const Component* component);

}  // namespace engine
