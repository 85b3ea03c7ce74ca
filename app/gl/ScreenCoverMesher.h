#pragma once
// Turns a full-screen transition into quads: the cover closes in from the
// screen's edges as a ring around a shrinking round hole centred on the
// screen, so the player sees the scene shut like an iris rather than a flat
// fade, and at factor 1 nothing of the scene is left. Quads are in screen
// pixels (origin bottom-left), ready for the sprite batch.

#include <vector>

#include "app/gl/SpriteVertex.h"
#include "engine/render/RenderFrame.h"

namespace app {

/// One quad of the cover, corners in order around it.
struct CoverQuad {
  SpriteVertex corners[4];
};

class ScreenCoverMesher {
 public:
  /// Segments around the hole: enough that its edge reads round at phone size.
  static constexpr int kSegments = 48;

  /// Radius of the hole left open at `factor` on a width x height screen (0 when covered).
  static float HoleRadius(float factor, int width, int height);
  /// Replaces `out` with the cover of `effect` on a width x height screen.
  static void Build(const engine::ScreenEffectDraw& effect, int width, int height,
                    std::vector<CoverQuad>& out);
};

}  // namespace app
