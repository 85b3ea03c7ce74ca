#pragma once
// A body swept up through a profile: copies of one outline, each shrunk by its
// step's inset and lifted to its height, joined into smooth walls, with flat
// caps top and bottom. Bevels and soft pillow tops are a few profile steps.

#include <vector>

#include "tools/meshgen/MeshBuilder.h"
#include "tools/meshgen/Outline.h"

namespace meshgen {

struct LoftStep {
  float inset = 0.0f;
  float y = 0.0f;
};

class Loft {
 public:
  /// The angles from the outline's centre at which its rings are sampled: its rounded
  /// corners in `cornerSteps` steps each (or `discSteps` around a disc).
  static std::vector<float> Angles(const Outline& outline, int cornerSteps, int discSteps = 32);
  /// The ring of `outline` shrunk by `inset`, at `angles` from the outline's centre.
  static std::vector<engine::Vec2> RingPoints(const Outline& outline, float inset,
                                              const std::vector<float>& angles);
  /// Sweeps the outline through `profile` (bottom to top); caps the ends as asked.
  static void Sweep(MeshBuilder& builder, const Outline& outline,
                    const std::vector<LoftStep>& profile, const std::vector<float>& angles,
                    bool capBottom, bool capTop);
};

}  // namespace meshgen
