#pragma once
#include "engine/core/Math.h"
