/*
 * Keeps a table of node references by column and row, and answers whether a group of cells can
 * step in a direction. Reads and writes by cell go through InTable, so a bad index never reaches
 * the vectors. SearchGrid tests the table's edge and then asks IsGridEmptyByDir about the
 * neighbour, which relies on Occupant. Each LateUpdate broadcasts UpdateGrid for listeners to mark
 * their cells.
 */
#include "game/props/GridManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "game/core/UpdateGrid.h"

namespace game {

void GridManager::Awake() {
  SingletonManager<GridManager>::Awake();
  InitData();
}

void GridManager::InitData() {
  for (auto& column : Grids)
    for (auto& cell : column) cell.Reset();
  // A negative size would turn into a huge std::size_t, so it is treated as an empty table.
  const int width = W > 0 ? W : 0;
  const int height = H > 0 ? H : 0;
  Grids.assign(static_cast<std::size_t>(width),
               std::vector<engine::Ref<engine::Node>>(static_cast<std::size_t>(height)));
}

bool GridManager::InTable(int x, int y) const {
  // Bounds come from the table as built, not from W and H, so a changed size counts here only
  // after InitData. The sign tests must precede the casts.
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
  // The last writer wins: an earlier occupant is replaced without a check.
  Grids[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = node;
}

void GridManager::ClearGrid(int x, int y) {
  if (InTable(x, y)) Grids[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Reset();
}

bool GridManager::IsGridEmpty(int x, int y) const {
  return Occupant(x, y) == nullptr;
}

engine::Node* GridManager::Occupant(int x, int y) const {
  if (!InTable(x, y)) return nullptr;
  return Grids[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Get();
}

void GridManager::ClearAll() {
  for (auto& column : Grids)
    for (auto& cell : column) cell.Reset();
}

int GridManager::OccupiedCount() const {
  int count = 0;
  for (const auto& column : Grids)
    for (const auto& cell : column)
      if (cell.IsAlive()) ++count;
  return count;
}

engine::Vec2 GridManager::GetPosByGridIndex(int x, int y) const {
  // With W = 12 the shift is 6 - 0.5 = 5.5, so columns 0 and 11 lie at -5.5 and 5.5; with H = 8
  // rows run from -3.5 to 3.5.
  return {static_cast<float>(x) - (static_cast<float>(W / 2) - 0.5f),
          static_cast<float>(y) - (static_cast<float>(H / 2) - 0.5f)};
}

bool GridManager::IsGridEmptyByDir(const std::vector<engine::Vec2>& cells, int index,
                                   const engine::Vec3& dir, engine::Node*& node) const {
  // An index out of range answers false, as a blocked cell does, but leaves node untouched.
  if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return false;
  const engine::Vec2 cell = cells[static_cast<std::size_t>(index)];
  // The casts drop fractions, so dir should hold whole steps: 0.7 would not move the cell at all.
  // World z maps to the row.
  const int x = static_cast<int>(cell.x) + static_cast<int>(dir.x);
  const int y = static_cast<int>(cell.y) + static_cast<int>(dir.z);
  engine::Node* occupant = Occupant(x, y);
  // A neighbour off the table has no occupant and so counts as free; callers that care about the
  // border must test it themselves, as SearchGrid does.
  if (!occupant) return true;
  node = occupant;
  return false;
}

bool GridManager::SearchGrid(const std::vector<engine::Vec2>& cells, const engine::Vec3& dir,
                             engine::Node*& node) const {
  // Which edge stops a move: by the first non-zero component, x before z.
  enum class Edge { Right, Left, Top, Bottom };
  Edge edge;
  if (dir.x > 0.0f)
    edge = Edge::Right;
  else if (dir.x < 0.0f)
    edge = Edge::Left;
  else if (dir.z > 0.0f)
    edge = Edge::Top;
  else if (dir.z < 0.0f)
    edge = Edge::Bottom;
  else
    return false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int x = static_cast<int>(cells[i].x);
    const int y = static_cast<int>(cells[i].y);
    // In a 12-wide table, a cell in column 11 moving along +x stops here, before its neighbour is
    // looked up, so node is not written.
    const bool onEdge = (edge == Edge::Right && x >= W - 1) || (edge == Edge::Left && x <= 0) ||
                        (edge == Edge::Top && y >= H - 1) || (edge == Edge::Bottom && y <= 0);
    if (onEdge || !IsGridEmptyByDir(cells, static_cast<int>(i), dir, node)) return false;
  }
  // An empty cell list also ends here, provided dir is not zero along both x and z.
  return true;
}

void GridManager::LateUpdate() {
  if (engine::EventBus* bus = engine::EventBus::FindOf(*this)) bus->Send<UpdateGrid>();
}

}  // namespace game
