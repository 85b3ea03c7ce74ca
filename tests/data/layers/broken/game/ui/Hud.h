#pragma once
#include "game/core/LevelStep.h"
#include "engine/ui/Button.h"
