#pragma once
// An axis-aligned rectangle in some 2D space of the interface (a widget's own
// local space, canvas units or screen pixels), given by its bottom-left corner
// and its size. Widgets keep their rectangle relative to their pivot, so the
// corner is usually negative.

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  /// The rectangle spanning two corners.
  static Rect MinMax(const Vec2& min, const Vec2& max) {
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return Vec2(x, y); }
  Vec2 Max() const { return Vec2(x + width, y + height); }
  Vec2 Size() const { return Vec2(width, height); }
  Vec2 Center() const { return Vec2(x + width * 0.5f, y + height * 0.5f); }
  /// Whether a point lies inside or on the edge.
  bool Contains(const Vec2& p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
