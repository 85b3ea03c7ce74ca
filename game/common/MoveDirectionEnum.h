#pragma once
// The four directions of grid moves, and a combined value that the direction
// tables deliberately leave out.

namespace game {

enum class MoveDirectionEnum { Up = 0, Down = 1, Left = 2, Right = 3, UpOrRight = 4 };

}  // namespace game
