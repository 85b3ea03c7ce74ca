#pragma once
// The direction in which the tutorial hand drags away from its plug, along the
// plug node's own axes: up, right, forward, or minus forward.

#include <cstdint>

#include "engine/fields/EnumNames.h"

namespace game {

enum class BallGuideDir : std::int32_t { Up = 0, Right = 1, Forward = 2, Back = 3 };

}  // namespace game

ENUM_NAMES(game::BallGuideDir, {game::BallGuideDir::Up, "Up"}, {game::BallGuideDir::Right, "Right"},
           {game::BallGuideDir::Forward, "Forward"}, {game::BallGuideDir::Back, "Back"})
