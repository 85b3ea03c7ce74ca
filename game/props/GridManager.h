#pragma once
// The 12 x 8 occupancy table of the template's grid props; emptied before
// every level.

#include "game/core/SingletonManager.h"

namespace game {

class GridManager : public SingletonManager<GridManager> {
  COMPONENT_TYPE(GridManager)

 public:
  /// Empties the occupancy table.
  void InitData();
};

}  // namespace game
