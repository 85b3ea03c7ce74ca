#pragma once
// Where an arrow key takes the selection: the point nearest the current one
// in that direction on the screen. Points straight ahead win over points off
// to the side, and a point further off the line than about 68 degrees is not
// in that direction at all, so a row of buttons is walked along its row and
// an arrow with nothing that way leaves the selection where it is.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// A direction on the screen, as the engine counts it (y up).
enum class CursorDirection { Left, Right, Up, Down };

class CursorNavigation {
 public:
  /// The index of the point the arrow moves to from `points[from]`, or none.
  static std::optional<std::size_t> Nearest(const std::vector<engine::Vec2>& points,
                                            std::size_t from, CursorDirection direction);
};

}  // namespace game
