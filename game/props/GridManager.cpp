#include "game/props/GridManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void GridManager::InitData() {
  for (auto& column : Grids)
    for (auto& cell : column) cell.Reset();
  const int width = W > 0 ? W : 0;
  const int height = H > 0 ? H : 0;
  Grids.assign(static_cast<std::size_t>(width),
               std::vector<engine::Ref<engine::Node>>(static_cast<std::size_t>(height)));
}

bool GridManager::InTable(int x, int y) const {
  return x >= 0 && y >= 0 && static_cast<std::size_t>(x) < Grids.size() &&
         static_cast<std::size_t>(y) < Grids[static_cast<std::size_t>(x)].size();
}

void GridManager::SetGrid(int x, int y, engine::Node* node) {
  if (!InTable(x, y)) {
    engine::Log::Error("GridManager.SetGrid: cell (" + std::to_string(x) + ", " +
                       std::to_string(y) + ") is outside the " + std::to_string(W) + " x " +
                       std::to_string(H) + " table; keep props on the table");
    return;
  }
  Grids[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = node;
}

bool GridManager::IsGridEmpty(int x, int y) const {
  if (!InTable(x, y)) return true;
  return !Grids[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].IsAlive();
}

}  // namespace game
