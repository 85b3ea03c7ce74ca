#pragma once
// The axis a spinning prop turns about.

#include "engine/fields/EnumNames.h"

namespace game {

enum class DirectionEnum { X = 0, Y = 1, Z = 2 };

}  // namespace game

ENUM_NAMES(game::DirectionEnum, {game::DirectionEnum::X, "X"}, {game::DirectionEnum::Y, "Y"},
           {game::DirectionEnum::Z, "Z"})
