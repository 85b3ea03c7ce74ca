/*
 * Turns a prop's position and offsets into table cells, writes the prop's node into them through
 * GridManager and remembers them in gridIndex. UpdateGrid computes the cells; ResetGrid, ClearGrid
 * and the neighbour test work from the remembered ones, so after a move they still refer to the
 * old place until UpdateGrid runs again. Without a GridManager instance nothing is marked.
 */
#include "game/props/GridModel.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/props/GridManager.h"

namespace game {

namespace {

// Nearest integer, a value exactly halfway going to the even neighbour.
float RoundHalfToEven(float value) {
  const float floor = std::floor(value);
  const float rest = value - floor;
  if (rest > 0.5f) return floor + 1.0f;
  if (rest < 0.5f) return floor;
  // 2.5 gives 2 and 3.5 gives 4. For -0.5 the floor is -1, fmod returns -1, and the result is 0.
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

}  // namespace

GridModel::GridModel(std::vector<engine::Vec3> offsets, engine::Node* node)
    : brickPoints(std::move(offsets)), transform(node) {
  UpdateGrid();
}

engine::Vec2 GridModel::CellOf(const engine::Vec3& position, const engine::Vec3& offset, int width,
                               int height) {
  return {RoundHalfToEven(position.x + static_cast<float>(width / 2) + offset.x),
          RoundHalfToEven(position.z + static_cast<float>(height / 2) + offset.z)};
}

void GridModel::UpdateGrid() {
  gridIndex.clear();
  GridManager* grid = GridManager::Instance();
  engine::Node* node = transform.Get();
  if (!grid || !node) return;
  const engine::Vec3 position =
      grid->positionType == PositionType::Word ? node->Position() : node->LocalPosition();
  for (const engine::Vec3& offset : brickPoints) {
    const engine::Vec2 cell = CellOf(position, offset, grid->W, grid->H);
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (!grid->InTable(x, y)) {
      engine::Log::Error("GridModel of \"" + node->Path() + "\": cell (" + std::to_string(x) +
                         ", " + std::to_string(y) + ") is off the " + std::to_string(grid->W) +
                         " x " + std::to_string(grid->H) +
                         " grid and is left out; move the prop onto the grid");
      continue;
    }
    grid->SetGrid(x, y, node);
    // Only cells on the table are kept, so gridIndex can be shorter than brickPoints and the two
    // must not be read with a shared index.
    gridIndex.push_back(cell);
  }
}

void GridModel::ResetGrid() {
  GridManager* grid = GridManager::Instance();
  engine::Node* node = transform.Get();
  if (!grid || !node) return;
  for (const engine::Vec2& cell : gridIndex) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (grid->InTable(x, y) && grid->IsGridEmpty(x, y)) grid->SetGrid(x, y, node);
  }
}

// Empties the cells whoever holds them now, and keeps gridIndex so that ResetGrid can mark them
// again.
void GridModel::ClearGrid() {
  GridManager* grid = GridManager::Instance();
  if (!grid) return;
  for (const engine::Vec2& cell : gridIndex)
    grid->ClearGrid(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void GridModel::PreSetGrid() {
  // Must come first: UpdateGrid discards the remembered cells, after which the old ones could no
  // longer be emptied.
  ClearGrid();
  UpdateGrid();
}

bool GridModel::IsGridEmptyByDir(int index, const engine::Vec3& dir, engine::Node*& node) const {
  GridManager* grid = GridManager::Instance();
  // This false leaves node untouched, so a caller cannot take false alone to mean that an occupant
  // was found.
  if (!grid || index < 0 || static_cast<std::size_t>(index) >= gridIndex.size()) return false;
  const engine::Vec2 cell = gridIndex[static_cast<std::size_t>(index)];
  engine::Node* occupant = grid->Occupant(static_cast<int>(cell.x) + static_cast<int>(dir.x),
                                          static_cast<int>(cell.y) + static_cast<int>(dir.z));
  if (!occupant || occupant == transform.Get()) return true;
  node = occupant;
  return false;
}

}  // namespace game
