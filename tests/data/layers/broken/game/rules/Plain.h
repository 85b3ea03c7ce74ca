#pragma once
#include "engine/ui/Button.h"
#include "engine/core/Math.h"
