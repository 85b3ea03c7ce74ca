#pragma once
// Sizes a scrolling grid of three columns to its content, so the scroll view
// can reach every row. It derives from the scene-singleton base but never
// registers: callers reach it through the node it sits on.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/core/SingletonManager.h"

namespace engine {
class GridLayoutGroup;
}

namespace game {

class ScrollViewController : public SingletonManager<ScrollViewController> {
  COMPONENT_TYPE(ScrollViewController)

 public:
  engine::Ref<engine::GridLayoutGroup> gridLayout;
  /// Rows of the grid.
  std::int32_t imageCount = 0;
  float imageWidth = 0.0f;
  float imageheight = 0.0f;
  float gridLayoutWidth = 0.0f;
  float gridLayoutHeight = 0.0f;
  float paddingLeft = 0.0f;
  float paddingtop = 0.0f;

  /// Stays out of the singleton registry.
  void Awake() override {}

  /// Resizes the grid's rectangle to hold all its rows.
  void RefreshGridLayoutGroup();
};

}  // namespace game
