#pragma once
#include "engine/render/TextAnchor.h"
#include "engine/tween/TweenHandle.h"
#include "engine/assets/AssetLibrary.h"
