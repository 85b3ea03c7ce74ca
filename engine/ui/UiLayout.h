#pragma once
// Keeps the interface laid out while doing only the work that changes ask
// for. Rectangle transforms, canvases and grids join when they are enabled on
// an active node and leave when disabled. Rectangle setters lay their subtree
// out at once; what they cannot see is collected here and laid out by Update:
//
//  - a rectangle marked dirty (enabled or disabled under a grid, a canvas
//    switched on or off, a grid switched on);
//  - a rectangle whose node moved to another parent, and every grid when the
//    scene's tree was rearranged (children re-ordered);
//  - a grid whose settings (cells, spacing, padding, constraint, alignment)
//    changed since the last update;
//  - a driving canvas whose size changed (screen, scaler, camera viewport);
//    a canvas that still fits is only placed over the screen again, which
//    keeps a camera canvas in front of a moving camera.
//
// Each dirty rectangle is laid out with its subtree once, from the topmost
// dirty rectangle above it. A frame in which nothing changed costs one check
// per canvas and per grid.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class Canvas;
class Engine;
class GridLayoutGroup;
class Node;
class RectTransform;
class Scene;

class UiLayout {
 public:
  /// The layout of one engine's scene.
  explicit UiLayout(Engine& engine) : engine_(engine) {}

  /// Joins everything already enabled in the scene and marks it for layout
  /// (a layout that replaces another).
  void AdoptScene();

  /// A rectangle transform enabled on an active node.
  void AddRect(RectTransform& rect);
  /// A rectangle transform disabled or deactivated.
  void RemoveRect(RectTransform& rect);
  /// A canvas enabled on an active node; its rectangle is laid out again.
  void AddCanvas(Canvas& canvas);
  /// A canvas disabled or deactivated; its rectangle is laid out again.
  void RemoveCanvas(Canvas& canvas);
  /// A grid enabled on an active node; its children are arranged again.
  void AddGrid(GridLayoutGroup& grid);
  /// A grid disabled or deactivated.
  void RemoveGrid(GridLayoutGroup& grid);

  /// Asks for a rectangle and its subtree to be laid out at the next update.
  void MarkDirty(RectTransform& rect);
  /// Marks the rectangle of the node above `node` when that node arranges its
  /// children in a grid (a child came or went).
  void MarkGridAbove(const Node& node);

  /// Lays out what changed since the last update.
  void Update();

  /// Subtrees laid out by the last update (for tests and benchmarks).
  std::size_t SubtreesLaidOutLastUpdate() const { return laidOutLastUpdate_; }
  /// Rectangle transforms taking part.
  std::size_t RectCount() const { return rects_.size(); }

 private:
  struct GridSettings {
    RectOffset padding;
    Vec2 cellSize{0.0f};
    Vec2 spacing{0.0f};
    int constraint = 0;
    int constraintCount = 0;
    int childAlignment = 0;  // a TextAnchor (kept as a number: that header is heavy)
    bool operator==(const GridSettings& other) const;
  };
  struct GridEntry {
    GridLayoutGroup* grid;
    GridSettings settings;
  };
  static GridSettings SettingsOf(const GridLayoutGroup& grid);
  void CheckMovedNodes();
  void CheckGrids();
  void CheckCanvases();
  void LayOutDirty();

  Engine& engine_;
  std::vector<RectTransform*> rects_;
  std::vector<Canvas*> canvases_;
  std::vector<GridEntry> grids_;
  std::vector<RectTransform*> dirty_;
  std::uint64_t revision_ = 0;
  std::size_t laidOutLastUpdate_ = 0;
};

}  // namespace engine
