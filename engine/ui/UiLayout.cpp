/*
 * Collects rectangles that need layout in dirty_ and lays them out in one pass per update. Changes
 * arrive either as direct calls (joining, leaving, MarkDirty) or from the three checks in Update,
 * which compare the scene with remembered state and only mark. LayOutDirty therefore has to run
 * last. The lists hold raw pointers, so a component must be removed before it is destroyed;
 * inLayout_ and layoutDirty_ on the rectangle itself save searching them.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T>
void EraseFirst(std::vector<T*>& list, const T* item) {
  const auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Floats are compared exactly, since both sides are copies of the same fields. A setting missing
// here or in SettingsOf can change without the grid being arranged again.
bool UiLayout::GridSettings::operator==(const GridSettings& other) const {
  return padding.left == other.padding.left && padding.right == other.padding.right &&
         padding.top == other.padding.top && padding.bottom == other.padding.bottom &&
         cellSize == other.cellSize && spacing == other.spacing && constraint == other.constraint &&
         constraintCount == other.constraintCount && childAlignment == other.childAlignment;
}

UiLayout::GridSettings UiLayout::SettingsOf(const GridLayoutGroup& grid) {
  return GridSettings{grid.padding,         grid.cellSize,
                      grid.spacing,         static_cast<int>(grid.constraint),
                      grid.constraintCount, static_cast<int>(grid.childAlignment)};
}

void UiLayout::AdoptScene() {
  const Scene& scene = engine_.GetScene();
  for (RectTransform* rect : scene.FindComponents<RectTransform>()) {
    if (!rect->IsActiveAndEnabled()) continue;
    // Whatever another layout had marked is this one's to do now.
    rect->layoutDirty_ = false;
    // Joining comes before marking because MarkDirty ignores a rectangle whose inLayout_ is unset.
    // Nothing here looks for duplicates, so adoption expects empty lists.
    AddRect(*rect);
    MarkDirty(*rect);
  }
  for (Canvas* canvas : scene.FindComponents<Canvas>())
    if (canvas->IsActiveAndEnabled()) AddCanvas(*canvas);
  for (GridLayoutGroup* grid : scene.FindComponents<GridLayoutGroup>())
    if (grid->IsActiveAndEnabled()) AddGrid(*grid);
}

// --- joining and leaving -----------------------------------------------------------

void UiLayout::AddRect(RectTransform& rect) {
  rects_.push_back(&rect);
  rect.inLayout_ = true;
}

void UiLayout::RemoveRect(RectTransform& rect) {
  EraseFirst(rects_, &rect);
  // Also when a query has laid it out meanwhile: the list must not keep it.
  std::erase(dirty_, &rect);
  // With both flags cleared, the rectangle can join again later and be marked afresh.
  rect.inLayout_ = false;
  rect.layoutDirty_ = false;
}

void UiLayout::AddCanvas(Canvas& canvas) {
  canvases_.push_back(&canvas);
  if (RectTransform* rect = RectTransform::Of(canvas.GetNode())) MarkDirty(*rect);
}

void UiLayout::RemoveCanvas(Canvas& canvas) {
  EraseFirst(canvases_, &canvas);
  if (RectTransform* rect = RectTransform::Of(canvas.GetNode())) MarkDirty(*rect);
}

void UiLayout::AddGrid(GridLayoutGroup& grid) {
  grids_.push_back({&grid, SettingsOf(grid)});
  if (RectTransform* rect = RectTransform::Of(grid.GetNode())) MarkDirty(*rect);
}

// Unlike AddGrid, this marks nothing.
void UiLayout::RemoveGrid(GridLayoutGroup& grid) {
  const auto it = std::find_if(grids_.begin(), grids_.end(),
                               [&grid](const GridEntry& e) { return e.grid == &grid; });
  if (it != grids_.end()) grids_.erase(it);
}

// The flag keeps repeated marks cheap. If a query lays the rectangle out between two marks, the
// list holds it twice; LayOutDirty skips the second entry.
void UiLayout::MarkDirty(RectTransform& rect) {
  // Only members: the list must never hold a rectangle that could go away unseen.
  if (!rect.inLayout_ || rect.layoutDirty_) return;
  rect.layoutDirty_ = true;
  dirty_.push_back(&rect);
}

void UiLayout::MarkGridAbove(const Node& node) {
  const Node* parent = node.Parent();
  if (!parent) return;
  const GridLayoutGroup* grid = parent->GetComponent<GridLayoutGroup>();
  if (!grid || !grid->IsActiveAndEnabled()) return;
  if (RectTransform* rect = RectTransform::Of(*parent)) MarkDirty(*rect);
}

// --- the update ---------------------------------------------------------------------

void UiLayout::Update() {
  CheckMovedNodes();
  CheckGrids();
  CheckCanvases();
  LayOutDirty();
}

void UiLayout::CheckMovedNodes() {
  const std::uint64_t revision = engine_.GetScene().HierarchyRevision();
  if (revision == revision_) return;
  revision_ = revision;
  // This catches a new parent only. A child re-ordered under the same parent passes the test,
  // which is why the grids are marked below.
  for (RectTransform* rect : rects_)
    if (rect->lastParent_.Get() != rect->GetNode().Parent()) MarkDirty(*rect);
  // Children may have changed places under a grid.
  for (const GridEntry& entry : grids_)
    if (RectTransform* rect = RectTransform::Of(entry.grid->GetNode())) MarkDirty(*rect);
}

void UiLayout::CheckGrids() {
  for (GridEntry& entry : grids_) {
    const GridSettings now = SettingsOf(*entry.grid);
    if (now == entry.settings) continue;
    // The copy is renewed before marking, so one change asks for one layout and not one per
    // update.
    entry.settings = now;
    if (RectTransform* rect = RectTransform::Of(entry.grid->GetNode())) MarkDirty(*rect);
  }
}

void UiLayout::CheckCanvases() {
  for (const Canvas* canvas : canvases_) {
    RectTransform* rect = RectTransform::Of(canvas->GetNode());
    // FollowCanvas runs on each update for its placing as well as its answer; false means the
    // canvas no longer fits.
    if (rect && !rect->FollowCanvas(*canvas)) MarkDirty(*rect);
  }
}

void UiLayout::LayOutDirty() {
  laidOutLastUpdate_ = 0;
  // Layout runs no game code, so nothing joins or leaves during this loop.
  for (RectTransform* rect : dirty_) {
    if (!rect->layoutDirty_) continue;  // inside a subtree laid out already
    // The climb goes past clean rectangles and ends at the first node without one. With A dirty,
    // its child B clean and B's child C dirty, a list of C, A climbs from C to A, lays A out once,
    // then skips A: the count is 1.
    RectTransform* top = rect;
    for (const Node* n = rect->GetNode().Parent(); n; n = n->Parent()) {
      RectTransform* above = RectTransform::Of(*n);
      if (!above) break;
      if (above->layoutDirty_) top = above;
    }
    // This must not lead back to a MarkDirty that appends, as growing dirty_ would invalidate the
    // loop's iterator.
    top->ForceUpdate();
    ++laidOutLastUpdate_;
  }
  dirty_.clear();
}

}  // namespace engine
