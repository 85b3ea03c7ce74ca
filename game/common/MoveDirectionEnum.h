#pragma once
// The four directions of grid moves, and a combined value that the direction
// tables deliberately leave out.

#include "engine/fields/EnumNames.h"

namespace game {

enum class MoveDirectionEnum { Up = 0, Down = 1, Left = 2, Right = 3, UpOrRight = 4 };

}  // namespace game

ENUM_NAMES(game::MoveDirectionEnum, {game::MoveDirectionEnum::Up, "Up"},
           {game::MoveDirectionEnum::Down, "Down"}, {game::MoveDirectionEnum::Left, "Left"},
           {game::MoveDirectionEnum::Right, "Right"},
           {game::MoveDirectionEnum::UpOrRight, "UpOrRight"})
