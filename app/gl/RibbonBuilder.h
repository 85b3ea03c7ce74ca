#pragma once
// Turns a line through world points (a cable, a trail) into a flat ribbon
// that always faces the camera: two vertices per point, left and right of the
// line, `width` apart, coloured by the gradient at that point's share of the
// whole length. Texture v runs 0 to 1 across the ribbon, u along it in
// widths, so an edge profile texture gives soft edges at any size.

#include <vector>

#include "app/gl/SpriteVertex.h"
#include "engine/render/RenderFrame.h"

namespace app {

/// Where the ribbon is seen from.
struct RibbonView {
  engine::Vec3 cameraPosition{0.0f};
  engine::Vec3 cameraForward{0.0f, 0.0f, 1.0f};
  bool orthographic = false;
};

class RibbonBuilder {
 public:
  /// Replaces `out` with the ribbon's vertex pairs (left, right per point; the first point
  /// again at the end of a loop), every width times `widthScale`; nothing for fewer than 2 points.
  static void Build(const engine::LineDraw& line, const RibbonView& view, float widthScale,
                    std::vector<SpriteVertex>& out);
};

}  // namespace app
