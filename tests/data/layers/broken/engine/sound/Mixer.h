#pragma once
#include "engine/core/Node.h"
