#pragma once
#include "game/core/LevelStep.h"
#include "engine/render/Mesh.h"
