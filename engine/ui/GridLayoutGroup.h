#pragma once
// Lays the active children of its node out in a grid of equal cells, row by
// row from the top-left corner, inside the node's rectangle less the padding.
// The children's rectangles are driven: anchored at the top-left corner, sized
// to the cell. The grid never resizes its own rectangle; a scroll list that
// must fit its content sets the size (see the challenge list's sizer).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class GridLayoutGroup : public Component {
  COMPONENT_TYPE(GridLayoutGroup)
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  RectOffset padding;
  Vec2 cellSize{100.0f, 100.0f};
  /// Gaps between columns (x) and rows (y).
  Vec2 spacing{0.0f, 0.0f};
  /// Flexible fits as many columns as the width allows.
  Constraint constraint = Constraint::Flexible;
  /// Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int constraintCount = 2;
  /// Where the block of cells sits when it is smaller than the room inside the padding.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Number of columns for this many children in a rectangle this wide.
  int ColumnCount(int childCount, float width) const;
  /// The children the grid places: active ones with a rectangle transform.
  int LaidOutChildCount() const;
  /// Places the children inside the node's rectangle (the layout calls it).
  void Arrange(const Rect& rect) const;

  void Awake() override;
};

}  // namespace engine
