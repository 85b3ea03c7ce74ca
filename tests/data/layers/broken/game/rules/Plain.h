#pragma once
#include "engine/ui/Button.h"
#include "engine/core/Node.h"
