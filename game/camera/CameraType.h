#pragma once
// The two roles a named virtual camera can play for the camera switcher: the
// view that follows the player and the one that glances at something else.

#include "engine/fields/EnumNames.h"

namespace game {

enum class CameraType { MainCamera = 0, AssistantCamera = 1 };

}  // namespace game

ENUM_NAMES(game::CameraType, {game::CameraType::MainCamera, "MainCamera"},
           {game::CameraType::AssistantCamera, "AssistantCamera"})
