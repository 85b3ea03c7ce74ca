#pragma once
// One corner of a textured, tinted triangle as the sprite batch draws it.

#include "engine/core/Math.h"

namespace app {

struct SpriteVertex {
  engine::Vec3 position{0.0f};
  engine::Vec2 uv{0.0f};
  engine::Color color{1.0f};
};

}  // namespace app
