#pragma once
// The one light the table is lit by: a warm sun high above, a little to the
// player's left and behind them, so shadows fall softly down and to the right
// on screen; plus a sky-and-ground ambient that keeps shaded sides readable.
// Tuned so a face turned to the sun shows close to its material's colour.

#include "engine/core/Math.h"

namespace app {

struct SceneLighting {
  /// Unit vector from a surface towards the sun.
  engine::Vec3 towardLight = glm::normalize(engine::Vec3(-0.3f, 1.0f, 0.35f));
  engine::Vec3 sunColor{0.58f, 0.56f, 0.52f};
  /// Ambient from above and from below, blended by a surface's slope.
  engine::Vec3 skyColor{0.50f, 0.51f, 0.55f};
  engine::Vec3 groundColor{0.34f, 0.31f, 0.29f};
  /// How far a fully shadowed surface keeps its sunlight (0 none, 1 no shadow).
  float shadowFloor = 0.25f;
};

}  // namespace app
