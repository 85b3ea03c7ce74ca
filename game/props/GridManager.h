#pragma once
// The 12 x 8 occupancy table of the template's grid props: for each cell the
// node that stands on it, or none. Emptied before every level. The plug
// puzzle itself never consults it.

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"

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

  /// Empties the occupancy table (a fresh W x H table of none).
  void InitData();
  /// Puts `node` on cell (x, y); cells outside the table are refused with an error line.
  void SetGrid(int x, int y, engine::Node* node);
  /// Whether cell (x, y) holds none (cells outside the table count as empty).
  bool IsGridEmpty(int x, int y) const;

 private:
  bool InTable(int x, int y) const;
};

}  // namespace game
