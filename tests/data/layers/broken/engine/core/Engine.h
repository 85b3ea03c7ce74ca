#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
