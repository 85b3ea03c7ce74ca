#pragma once
// The 12 x 8 occupancy table of the template's grid props: for each cell the
// node that stands on it, or none. Emptied before every level. Once a frame,
// after every per-frame update, it sends UpdateGrid so the props claim their
// cells again. The plug puzzle itself never consults it.
//
// Cells outside the table are never written: SetGrid refuses them with an
// error line, ClearGrid ignores them and IsGridEmpty answers true for them.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"
#include "game/props/PositionType.h"

namespace game {

class GridManager : public SingletonManager<GridManager> {
  COMPONENT_TYPE(GridManager)

 public:
  /// Cells along world x.
  std::int32_t W = 12;
  /// Cells along world z.
  std::int32_t H = 8;
  /// Occupant of each cell, Grids[x][y]; a destroyed node reads as none.
  std::vector<std::vector<engine::Ref<engine::Node>>> Grids;
  /// Whether props are placed by their local or their world position.
  PositionType positionType = PositionType::Local;

  /// Creation: registers and starts with an empty table, so props placed before the
  /// first level (or in a scene without levels) find their cells.
  void Awake() override;
  /// Empties the occupancy table (a fresh W x H table of none).
  void InitData();
  /// Puts `node` on cell (x, y); cells outside the table are refused with an error line.
  void SetGrid(int x, int y, engine::Node* node);
  /// Empties cell (x, y).
  void ClearGrid(int x, int y);
  /// Whether cell (x, y) holds none (cells outside the table count as empty).
  bool IsGridEmpty(int x, int y) const;
  /// Empties every cell.
  void ClearAll();
  /// Whether cell (x, y) lies inside the table.
  bool InTable(int x, int y) const;
  /// The occupant of cell (x, y), or null.
  engine::Node* Occupant(int x, int y) const;
  /// Number of cells that hold a node.
  int OccupiedCount() const;
  /// The centre of cell (x, y) relative to the centre of the grid.
  engine::Vec2 GetPosByGridIndex(int x, int y) const;
  /// Whether every cell can move one step along `dir` (first non-zero of +x, -x, +z, -z)
  /// without leaving the table or meeting an occupant; `node` gets the occupant met.
  bool SearchGrid(const std::vector<engine::Vec2>& cells, const engine::Vec3& dir,
                  engine::Node*& node) const;
  /// Whether the neighbour of cells[index] along `dir` is empty; `node` gets its occupant.
  bool IsGridEmptyByDir(const std::vector<engine::Vec2>& cells, int index, const engine::Vec3& dir,
                        engine::Node*& node) const;

  /// Tells the grid props to claim their cells again.
  void LateUpdate() override;
};

}  // namespace game
