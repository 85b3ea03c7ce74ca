#pragma once
#include "game/ui/UIManager.h"
