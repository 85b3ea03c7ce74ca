#pragma once
// Where a pool's objects live: scene objects under the pool manager, interface
// pictures on the world-space canvas, or interface pictures on the screen-space
// canvas of the interface camera. Scene files name the kinds.

#include "engine/assets/FieldCodec.h"

enum class PoolType { Obj = 0, UI = 1, ScreenUI = 2 };

ENUM_NAMES(PoolType, {PoolType::Obj, "Obj"}, {PoolType::UI, "UI"}, {PoolType::ScreenUI, "ScreenUI"})
