#include "game/cursor/CursorNavigation.h"

#include <cmath>

namespace game {

namespace {

engine::Vec2 Unit(CursorDirection direction) {
  switch (direction) {
    case CursorDirection::Left:
      return {-1.0f, 0.0f};
    case CursorDirection::Right:
      return {1.0f, 0.0f};
    case CursorDirection::Up:
      return {0.0f, 1.0f};
    case CursorDirection::Down:
      return {0.0f, -1.0f};
  }
  return {0.0f, 0.0f};
}

// A point less than this many pixels ahead is beside the current one, not beyond it.
constexpr float kAheadPixels = 1.0f;
// Sideways pixels count this much more than pixels ahead.
constexpr float kSidewaysWeight = 2.0f;
// A point further sideways than this many times its distance ahead is not that way.
constexpr float kMostSideways = 2.5f;

}  // namespace

std::optional<std::size_t> CursorNavigation::Nearest(const std::vector<engine::Vec2>& points,
                                                     std::size_t from, CursorDirection direction) {
  if (from >= points.size()) return std::nullopt;
  const engine::Vec2 unit = Unit(direction);
  std::optional<std::size_t> best;
  float bestScore = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == from) continue;
    const engine::Vec2 d = points[i] - points[from];
    const float ahead = d.x * unit.x + d.y * unit.y;
    const float sideways = std::abs(d.x * unit.y - d.y * unit.x);
    if (ahead < kAheadPixels || sideways > kMostSideways * ahead) continue;
    const float score = ahead + kSidewaysWeight * sideways;
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace game
