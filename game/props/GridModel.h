#pragma once
// The cells one grid prop covers: offsets from its position, the cells they
// fall on, and the prop's node that is written into them. A prop outside the
// table keeps only the cells that lie on it (the others are reported once,
// when the cells are computed, and then left alone).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class GridModel {
 public:
  /// Offsets of the covered cells, relative to the prop's position.
  std::vector<engine::Vec3> brickPoints;
  /// The cell of each offset (x = column, y = row).
  std::vector<engine::Vec2> gridIndex;
  /// The prop's node, stored in its cells.
  engine::Ref<engine::Node> transform;

  /// Stores the offsets and the node and marks the cells at once.
  GridModel(std::vector<engine::Vec3> offsets, engine::Node* node);

  /// Computes the cells from the prop's position and marks them.
  void UpdateGrid();
  /// Marks again each covered cell that has become empty.
  void ResetGrid();
  /// Empties each covered cell.
  void ClearGrid();
  /// Clears, then computes and marks anew.
  void PreSetGrid();
  /// Whether the neighbour of cell `index` along `dir` is empty or the prop's own;
  /// `node` gets any other occupant.
  bool IsGridEmptyByDir(int index, const engine::Vec3& dir, engine::Node*& node) const;

  /// The cell (column, row) a point of the prop falls on, with halves going to even.
  static engine::Vec2 CellOf(const engine::Vec3& position, const engine::Vec3& offset, int width,
                             int height);
};

}  // namespace game
