#include "engine/render/Mesh.h"
#include "game/core/LevelStep.h"
