// The canonical form: a level moved across the table, written in another order,
// turned plugs or seen in a mirror is a near-copy of itself; a level with other
// pieces is not.

#include <gtest/gtest.h>

#include <string>

#include "game/levelmaker/LevelShape.h"
#include "tools/levelgen/LevelSourceReader.h"

namespace {

// Both sides of a comparison pass through the same reader with the same names, so a difference can
// come only from the JSON text.
levelgen::LevelSource Level(const std::string& text) {
  return levelgen::LevelSourceReader::Read(text, "Level", "test.level");
}

// The sockets differ from left to right and one is turned, so a mirrored copy really is written
// differently. "Strip/3" counts from one: B, a Two plug, starts in the Four socket.
const char* const kBase = R"({
  "strips": [{"name": "Strip", "at": [0, 0], "sockets": ["Three@90", "Two", "Four"]}],
  "plugs": [
    {"name": "A", "pins": "Three", "at": [-2, -3], "device": {"kind": "Radio", "at": [-2, 4]}},
    {"name": "B", "pins": "Two", "in": "Strip/3", "turn": 90,
     "device": {"kind": "Phone", "at": [0, 4]}},
    {"name": "C", "pins": "Four", "at": [2, -3], "device": {"kind": "Fan", "at": [2, 4]}}
  ],
  "blockers": [{"at": [0, 0], "size": [0.9, 0.9], "height": 0.7}]
})";

// The first case shifts strip, plugs and blocker by (3, 1), so A goes from (-2, -3) to (1, -2); it
// also renames the strip, lists the plugs in another order and swaps the Fan for a Lamp. The
// mirrored case negates each x, reverses the sockets, so B's place 3 becomes 1, and turns 90 into
// 270.
TEST(LevelShapeTest, ALevelMovedReorderedTurnedOrMirroredIsANearCopy) {
  const game::LevelShape base = game::LevelShape::Of(Level(kBase));
  struct Case {
    const char* what;
    std::string text;
  } const cases[] = {
      {"moved", R"({
  "strips": [{"name": "S", "at": [3, 1], "sockets": ["Three@90", "Two", "Four"]}],
  "plugs": [
    {"name": "C", "pins": "Four", "at": [5, -2], "device": {"kind": "Lamp", "at": [5, 4]}},
    {"name": "A", "pins": "Three", "at": [1, -2], "device": {"kind": "Radio", "at": [1, 4]}},
    {"name": "B", "pins": "Two", "in": "S/3", "turn": 90, "device": {"kind": "Phone", "at": [3, 4]}}
  ],
  "blockers": [{"at": [3, 1], "size": [0.9, 0.9], "height": 0.7}]
})"},
      {"a plug turned", R"({
  "strips": [{"name": "Strip", "at": [0, 0], "sockets": ["Three@90", "Two", "Four"]}],
  "plugs": [
    {"name": "A", "pins": "Three", "at": [-2, -3], "turn": 180,
     "device": {"kind": "Radio", "at": [-2, 4]}},
    {"name": "B", "pins": "Two", "in": "Strip/3", "turn": 90,
     "device": {"kind": "Phone", "at": [0, 4]}},
    {"name": "C", "pins": "Four", "at": [2, -3], "device": {"kind": "Fan", "at": [2, 4]}}
  ],
  "blockers": [{"at": [0, 0], "size": [0.9, 0.9], "height": 0.7}]
})"},
      {"mirrored", R"({
  "strips": [{"name": "Strip", "at": [0, 0], "sockets": ["Four", "Two", "Three@270"]}],
  "plugs": [
    {"name": "A", "pins": "Three", "at": [2, -3], "device": {"kind": "Radio", "at": [2, 4]}},
    {"name": "B", "pins": "Two", "in": "Strip/1", "turn": 270,
     "device": {"kind": "Phone", "at": [0, 4]}},
    {"name": "C", "pins": "Four", "at": [-2, -3], "device": {"kind": "Fan", "at": [-2, 4]}}
  ],
  "blockers": [{"at": [0, 0], "size": [0.9, 0.9], "height": 0.7}]
})"},
  };
  // Likeness is asked both ways, since the answer must not depend on which level is the base.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const game::LevelShape other = game::LevelShape::Of(Level(c.text));
    EXPECT_TRUE(base.IsNearCopyOf(other)) << base.Likeness(other);
    EXPECT_TRUE(other.IsNearCopyOf(base));
  }
  EXPECT_DOUBLE_EQ(base.Likeness(base), 1.0);
}

// The devices keep the base's kinds and places here. What differs is the sockets, A's pins, which
// plug starts plugged in, and the blocker, which is gone.
TEST(LevelShapeTest, ALevelWithOtherPiecesIsNoNearCopy) {
  const game::LevelShape base = game::LevelShape::Of(Level(kBase));
  const game::LevelShape other = game::LevelShape::Of(Level(R"({
  "strips": [{"name": "Strip", "at": [0, 0], "sockets": ["Four", "Four", "Two", "Three"]}],
  "plugs": [
    {"name": "A", "pins": "Four", "at": [-2, -3], "device": {"kind": "Radio", "at": [-2, 4]}},
    {"name": "B", "pins": "Two", "at": [0, -3], "device": {"kind": "Phone", "at": [0, 4]}},
    {"name": "C", "pins": "Four", "in": "Strip/4", "device": {"kind": "Fan", "at": [2, 4]}}
  ]
})"));
  EXPECT_FALSE(base.IsNearCopyOf(other)) << base.Likeness(other);
  // This bound is on the score itself, so it holds whatever cut-off IsNearCopyOf uses.
  EXPECT_LT(base.Likeness(other), 0.5);
}

}  // namespace
