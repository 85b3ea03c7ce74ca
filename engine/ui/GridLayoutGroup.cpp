/*
 * Turns the grid's settings into a driven rectangle for each child it places. Arrange counts those
 * children, derives columns and rows, aligns the whole block inside the padding and then walks the
 * children in order. Enabling and disabling only add the grid to and remove it from the layout,
 * which calls Arrange.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void GridLayoutGroup::Awake() {
  RectTransform::Require(GetNode());
}

void GridLayoutGroup::OnEnable() {
  if (UiLayout* layout = UiEventSystem::LayoutOf(*this)) layout->AddGrid(*this);
}

void GridLayoutGroup::OnDisable() {
  if (UiLayout* layout = UiEventSystem::LayoutOf(*this)) layout->RemoveGrid(*this);
}

int GridLayoutGroup::ColumnCount(int childCount, float width) const {
  const int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return fixed;
    case Constraint::FixedRowCount:
      // Rounds up so the rows suffice: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (childCount + fixed - 1) / fixed);
    case Constraint::Flexible:
      break;
  }
  // n cells have only n - 1 gaps, so one extra gap is added before dividing by the step. Width 320
  // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
  const float room = width - padding.left - padding.right + spacing.x;
  const float step = cellSize.x + spacing.x;
  // A spacing that cancels the cell width would divide by zero or go negative; all children then
  // share one row.
  if (step <= 0.0f) return std::max(1, childCount);
  // A hair of slack so that cells that fit exactly are not pushed to the next row.
  return std::max(1, static_cast<int>(std::floor((room + 1e-3f) / step)));
}

int GridLayoutGroup::LaidOutChildCount() const {
  int n = 0;
  for (const auto& child : GetNode().Children())
    if (child->ActiveSelf() && RectTransform::Of(*child)) ++n;
  return n;
}

void GridLayoutGroup::Arrange(const Rect& rect) const {
  const int count = LaidOutChildCount();
  if (count == 0) return;
  const int columns = ColumnCount(count, rect.width);
  // Alignment uses the columns really filled: 2 children in a 5 column grid are centred as a block
  // of 2.
  const int usedColumns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const auto span = [](int cells, float cell, float gap) {
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
  };
  const Vec2 block(span(usedColumns, cellSize.x, spacing.x), span(rows, cellSize.y, spacing.y));
  const Vec2 room(rect.width - padding.left - padding.right,
                  rect.height - padding.top - padding.bottom);
  // Offsets from the top-left corner, x to the right and y downwards.
  const float startX = padding.left + (room.x - block.x) * TextAnchorX(childAlignment);
  // Offsets run downwards here, so the vertical anchor factor is turned round.
  const float startY = padding.top + (room.y - block.y) * (1.0f - TextAnchorY(childAlignment));
  int index = 0;
  for (const auto& child : GetNode().Children()) {
    RectTransform* cell = child->ActiveSelf() ? RectTransform::Of(*child) : nullptr;
    // Must skip the same children as LaidOutChildCount. A skipped child does not advance the
    // index, so it leaves no hole.
    if (!cell) continue;
    const float x = startX + static_cast<float>(index % columns) * (cellSize.x + spacing.x);
    const float y = startY + static_cast<float>(index / columns) * (cellSize.y + spacing.y);
    const Vec2 pivot = cell->Pivot();
    // Positions are measured to the pivot, with y upwards from the top-left anchor, hence the
    // minus sign. The first 100 x 100 cell without padding and with a centred pivot sits at (50,
    // -50).
    cell->SetDriven(Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), cellSize,
                    Vec2(x + pivot.x * cellSize.x, -(y + (1.0f - pivot.y) * cellSize.y)));
    ++index;
  }
}

}  // namespace engine
