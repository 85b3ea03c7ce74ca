/*
 * Looks up the grid anew on each call, counts its children, and sets the height of its rectangle
 * from the rows they fill. Call it again after children are added or removed, since nothing here
 * watches for changes.
 */
#include "game/demo/ScrollViewController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr int kColumns = 3;
}  // namespace

void ScrollViewController::RefreshGridLayoutGroup() {
  gridLayout = GetNode().GetComponentInChildren<engine::GridLayoutGroup>(true);
  if (!gridLayout) {
    engine::Log::Error("ScrollViewController on \"" + GetNode().Path() +
                       "\": no GridLayoutGroup on its node or below; nothing to size");
    return;
  }
  engine::Node& grid = gridLayout->GetNode();
  const int children = static_cast<int>(grid.ChildCount());
  // Rounds up to whole rows: 7 children give (7 + 2) / 3 = 3, and none give 0.
  imageCount = (children + kColumns - 1) / kColumns;
  imageheight = gridLayout->cellSize.y;
  paddingtop = gridLayout->spacing.y;
  // Gaps lie only between rows, and an empty grid has none: it never gets a
  // negative height.
  const int gaps = std::max(imageCount - 1, 0);
  // Three rows of height 100 with spacing 10 and top padding 5 give 300 + 20 + 5 = 325.
  gridLayoutHeight =
      std::max(0.0f, imageheight * static_cast<float>(imageCount) +
                         paddingtop * static_cast<float>(gaps) + gridLayout->padding.top);
  engine::RectTransform& rect = engine::RectTransform::Require(grid);
  rect.SetSize(engine::Vec2(rect.Size().x, gridLayoutHeight));
}

}  // namespace game
