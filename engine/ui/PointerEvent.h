#pragma once
// What the interface tells a widget about the primary pointer: where it is,
// where the press began and how far it moved since the last frame, all in
// screen pixels (origin bottom-left).

#include "engine/core/Math.h"

namespace engine {

class Node;

struct PointerEvent {
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};
  /// Movement since the previous frame.
  Vec2 delta{0.0f};
  /// The node of the picture the press landed on (valid during the call only).
  Node* pressedNode = nullptr;
};

}  // namespace engine
