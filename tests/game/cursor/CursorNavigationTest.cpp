#include "game/cursor/CursorNavigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using game::CursorDirection;
using game::CursorNavigation;

// A board as the screen shows it (y up): two plugs below a strip of three sockets,
// and a lone socket far off to the right at the plugs' height.
const std::vector<engine::Vec2> kBoard = {
    {300.0f, 400.0f},   // 0 plug, bottom left
    {700.0f, 400.0f},   // 1 plug, bottom right
    {400.0f, 800.0f},   // 2 socket, left
    {500.0f, 800.0f},   // 3 socket, middle
    {600.0f, 800.0f},   // 4 socket, right
    {1800.0f, 420.0f},  // 5 lone socket
};

TEST(CursorNavigationTest, MovesToTheNearestPointThatWayPreferringTheStraightLine) {
  struct Case {
    std::size_t from;
    CursorDirection direction;
    std::optional<std::size_t> to;
  };
  const Case cases[] = {
      {0, CursorDirection::Up, 2},  // straight above beats the nearer-by-distance middle
      {1, CursorDirection::Up, 4},
      {3, CursorDirection::Left, 2},  // along the strip, not down to a plug
      {3, CursorDirection::Right, 4},
      {2, CursorDirection::Down, 0},
      {4, CursorDirection::Down, 1},
      {0, CursorDirection::Right, 1},  // the row's next one before the lone socket
      {1, CursorDirection::Right, 5},
      {0, CursorDirection::Left, std::nullopt},  // nothing that way: stay
      {3, CursorDirection::Up, std::nullopt},
      {5, CursorDirection::Up, std::nullopt},  // the strip lies too far to the side
  };
  for (const Case& c : cases)
    EXPECT_EQ(CursorNavigation::Nearest(kBoard, c.from, c.direction), c.to)
        << "from " << c.from << " direction " << static_cast<int>(c.direction);
}

TEST(CursorNavigationTest, PointsOnTopOfEachOtherAndBadStartsGoNowhere) {
  const std::vector<engine::Vec2> same = {{10.0f, 10.0f}, {10.0f, 10.0f}};
  EXPECT_EQ(CursorNavigation::Nearest(same, 0, CursorDirection::Right), std::nullopt);
  EXPECT_EQ(CursorNavigation::Nearest(kBoard, 99, CursorDirection::Up), std::nullopt);
  EXPECT_EQ(CursorNavigation::Nearest({}, 0, CursorDirection::Up), std::nullopt);
}

}  // namespace
