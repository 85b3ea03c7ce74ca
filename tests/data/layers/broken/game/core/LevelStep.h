#pragma once
#include "engine/core/Node.h"
#include "app/GameContent.h"
#include "engine/standard/StandardEngine.h"
