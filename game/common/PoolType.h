#pragma once
// Where a pool's objects live: scene objects under the pool manager, interface
// pictures on the world-space canvas, or interface pictures on the screen-space
// canvas of the interface camera. Scene files name the kinds.

#include "engine/fields/EnumNames.h"

namespace game {

enum class PoolType { Obj = 0, UI = 1, ScreenUI = 2 };

}  // namespace game

ENUM_NAMES(game::PoolType, {game::PoolType::Obj, "Obj"}, {game::PoolType::UI, "UI"},
           {game::PoolType::ScreenUI, "ScreenUI"})
