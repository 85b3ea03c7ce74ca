#pragma once
// Which part of the offset to the camera a camera-facing node keeps out of its
// aim, so it turns about one axis only (None: it faces the camera squarely).

#include "engine/fields/EnumNames.h"

namespace game {

enum class SelectXYZ { x = 0, y = 1, z = 2, None = 3 };

}  // namespace game

ENUM_NAMES(game::SelectXYZ, {game::SelectXYZ::x, "x"}, {game::SelectXYZ::y, "y"},
           {game::SelectXYZ::z, "z"}, {game::SelectXYZ::None, "None"})
