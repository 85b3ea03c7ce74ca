#pragma once
// The face of one socket: a rounded plate with a bevelled rim whose holes are
// sunk into it (walls and floor), so the layout reads from shading alone. The
// plate stands proud of the strip it sits on and its holes stop short of the
// strip's top, so nothing of the strip covers them; the hole floors take only
// the light from below (their normals face down), so each hole reads as a dark
// well from straight above, in any colour. The plate's top is split into
// cells, one hole each; every cell is stitched ring to ring around its hole
// and every seam shares its points, so the face is watertight without a
// general triangulator.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "tools/meshgen/Outline.h"

namespace meshgen {

class SocketFace {
 public:
  /// One cell of the plate's top (x, z), with the hole sunk into it, if any.
  struct Cell {
    engine::Vec2 min;
    engine::Vec2 max;
    bool hasHole = false;
    Outline hole = Outline::Circle({0, 0}, 0);
  };

  /// Half the plate's side, the rim's width, and how deep the holes go.
  static constexpr float kHalf = 0.38f;
  static constexpr float kRim = 0.08f;
  static constexpr float kDepth = 0.045f;
  /// How far the plate's top stands above its origin (the strip's top), and how
  /// far its sides reach down from there into the strip.
  static constexpr float kTop = 0.06f;
  static constexpr float kThickness = 0.15f;

  /// Two flat slots side by side.
  static std::vector<Cell> TwoSlots();
  /// Two flat slots above a round earth hole.
  static std::vector<Cell> TwoSlotsAndEarth();
  /// Four round holes in a square.
  static std::vector<Cell> FourRound();

  /// The face mesh for a layout of cells tiling the plate inside its rim; the top is at y = kTop.
  static std::shared_ptr<engine::Mesh> Build(const std::string& name,
                                             const std::vector<Cell>& cells);
};

}  // namespace meshgen
