#pragma once
#include "engine/fields/FieldCodec.h"
#include "engine/core/Node.h"
#include "game/core/LevelStep.h"
