#pragma once
// Whether grid props are placed on the occupancy grid by their local or their
// world position.

#include "engine/fields/EnumNames.h"

namespace game {

enum class PositionType { Local = 0, Word = 1 };

}  // namespace game

ENUM_NAMES(game::PositionType, {game::PositionType::Local, "Local"},
           {game::PositionType::Word, "Word"})
