/*
 * Feeds level sources as JSON text to the reader and checks both sides of its contract. A good
 * source must fill every part of the LevelSource, with defaults where a key is left out. A bad one
 * must throw a LevelSourceError whose message gives the file, the place as a path into the JSON,
 * and what was expected there. Small helpers wrap the plugs under test in an otherwise valid
 * level, so that each case differs only in what it is about.
 */
#include "tools/levelgen/LevelSourceReader.h"

#include <gtest/gtest.h>

#include <string>

namespace levelgen {
namespace {

// Strip S has two sockets, and "Three@90" means hole type Three turned by 90 degrees. Plugs refer
// to sockets counting from 1, so "S/2" is the turned one and "S/3" does not exist.
constexpr const char* kStrip =
    R"("strips": [{"name": "S", "at": [0, 0], "sockets": ["Two", "Three@90"]}])";

// The extra text goes in right after the closed plug list, so it must bring its own leading comma.
std::string Source(const std::string& plugs, const std::string& extra = "") {
  return std::string("{") + kStrip + R"(, "plugs": [)" + plugs + "]" + extra + "}";
}

// A valid plug with just a name, a place and a device, for cases whose mistake lies elsewhere in
// the level.
constexpr const char* kPlug = R"({"name": "P", "at": [0, -3], "device": {"at": [0, 4]}})";

TEST(LevelSourceReaderTest, ReadsEveryPartOfALevel) {
  // Plug A sits in a socket through "in" and B stands on the table through "at"; a plug takes
  // exactly one of the two. The level's name is not in the text but comes from the second
  // argument.
  const LevelSource level = LevelSourceReader::Read(
      Source(R"({"name": "A", "pins": "Three", "in": "S/2", "turn": 90, "guide": 2,
                 "guideDir": "Back", "device": {"kind": "Lamp", "at": [1, 4], "turn": 180}},
                {"name": "B", "at": [2, -3], "sockets": {"holes": "Four", "count": 3},
                 "device": {"at": [2, 4], "charge": 0.25}})",
             R"(, "moves": 4, "tips": "Tap", "blockers": [{"at": [1, 1]}],
                "raised": [{"at": [0, -1], "size": [3, 1], "height": 0.4}])"),
      "Level07", "Level07.level");
  EXPECT_EQ(level.name, "Level07");
  EXPECT_EQ(level.moveLimit, 4);
  EXPECT_EQ(level.tips, "Tap");
  ASSERT_EQ(level.strips.size(), 1u);
  EXPECT_EQ(level.strips[0].sockets[1].holeType, "Three");
  EXPECT_EQ(level.strips[0].sockets[1].turn, 90);
  ASSERT_EQ(level.plugs.size(), 2u);
  EXPECT_EQ(level.plugs[0].in, "S/2");
  EXPECT_EQ(level.plugs[0].turn, 90);
  EXPECT_EQ(level.plugs[0].guideStep, 2);
  EXPECT_EQ(level.plugs[0].guideDir, "Back");
  EXPECT_EQ(level.plugs[0].device.kind, "Lamp");
  EXPECT_EQ(level.plugs[0].device.turn, 180);
  ASSERT_TRUE(level.plugs[1].ownSockets.has_value());
  EXPECT_EQ(level.plugs[1].ownSockets->holeType, "Four");
  EXPECT_EQ(level.plugs[1].ownSockets->count, 3);
  // B's device names no kind, so this is the default.
  EXPECT_EQ(level.plugs[1].device.kind, "Phone");
  EXPECT_DOUBLE_EQ(level.plugs[1].device.charge, 0.25);
  ASSERT_EQ(level.blockers.size(), 1u);
  // The blocker gives only its place, so its width falls back to 1.
  EXPECT_DOUBLE_EQ(level.blockers[0].width, 1.0);
  ASSERT_EQ(level.raised.size(), 1u);
  EXPECT_DOUBLE_EQ(level.raised[0].height, 0.4);
}

TEST(LevelSourceReaderTest, RefusesMistakesWithThePlaceAndWhatWasExpected) {
  // Messages are matched by their beginning, so a case may stop before the details. Places count
  // from 0, unlike sockets: "/plugs/1/in" is the second plug, which gets the blame when it repeats
  // the first one's socket or guide step. Strips and plugs share one set of names, hence the
  // refusal of a plug called S. The first two cases fail inside the JSON library, whose own text
  // follows the file name: 5e555 is well-formed but beyond the largest double, about 1.8e308.
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"not JSON", "{", "L.level: [json.exception.parse_error"},
      {"a number past a double", R"({"moves": 5e555})", "L.level: [json.exception.out_of_range"},
      {"unknown key", Source(kPlug, R"(, "move": 3)"),
       "L.level: /move: unknown key \"move\"; known keys: moves, tips"},
      {"no strips", R"({"plugs": [{"name": "P", "at": [0, 0], "device": {"at": [0, 4]}}]})",
       "L.level: /strips: expected a list of at least one power strip"},
      {"bad hole type", Source(R"({"name": "P", "pins": "Five", "at": [0, 0],
                                   "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/pins: expected a hole type Two, Three or Four, found \"Five\""},
      {"bad socket turn",
       R"({"strips": [{"name": "S", "at": [0, 0], "sockets": ["Two@45"]}], "plugs": [)" +
           std::string(kPlug) + "]}",
       "L.level: /strips/0/sockets/0: expected a socket as \"Type\" or \"Type@turn\""},
      {"plug turn off the quarters", Source(R"({"name": "P", "at": [0, 0], "turn": 30,
                                                "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/turn: expected a turn of 0, 90, 180 or 270 degrees, found 30"},
      {"both at and in", Source(R"({"name": "P", "at": [0, 0], "in": "S/1",
                                    "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0: expected exactly one of \"at\""},
      {"socket that is not there",
       Source(R"({"name": "P", "in": "S/3", "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/in: expected \"Strip/n\" naming a strip of this level"},
      {"two plugs in one socket", Source(R"({"name": "P", "in": "S/1", "device": {"at": [0, 4]}},
                 {"name": "Q", "in": "S/1", "device": {"at": [1, 4]}})"),
       "L.level: /plugs/1/in: two plugs start in the socket \"S/1\""},
      {"repeated name", Source(R"({"name": "S", "at": [0, 0], "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/name: the name \"S\" is used twice"},
      {"name with a slash", Source(R"({"name": "A/B", "at": [0, 0], "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/name: expected a node name without spaces or \"/\""},
      {"no device", Source(R"({"name": "P", "at": [0, 0]})"),
       "L.level: /plugs/0: missing key \"device\""},
      {"unknown device", Source(R"({"name": "P", "at": [0, 0], "device": {"kind": "Toaster",
                                                                          "at": [0, 4]}})"),
       "L.level: /plugs/0/device/kind: expected a device kind Phone, Lamp"},
      {"charge above full", Source(R"({"name": "P", "at": [0, 0],
                                       "device": {"at": [0, 4], "charge": 2}})"),
       "L.level: /plugs/0/device/charge: expected a charge from 0 to 1"},
      {"too many own sockets", Source(R"({"name": "P", "at": [0, 0], "sockets": {"count": 7},
                                          "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/sockets/count: expected a whole number from 1 to 6, found 7"},
      {"shared guide step",
       Source(R"({"name": "P", "at": [0, 0], "guide": 1, "device": {"at": [0, 4]}},
                 {"name": "Q", "at": [2, 0], "guide": 1, "device": {"at": [2, 4]}})"),
       "L.level: /plugs/1/guide: two plugs share the guide step 1"},
      {"point of three numbers",
       Source(R"({"name": "P", "at": [0, 0, 0], "device": {"at": [0, 4]}})"),
       "L.level: /plugs/0/at: expected a table point [x, z]"},
      {"flat box", Source(kPlug, R"(, "blockers": [{"at": [0, 0], "size": [1, 0]}])"),
       "L.level: /blockers/0/size: expected a positive size"},
      {"no move left", Source(kPlug, R"(, "moves": 0)"),
       "L.level: /moves: expected a whole number from 1 to 999, found 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only LevelSourceError is caught, so a JSON library exception that got out unwrapped would
    // fail the test.
    try {
      LevelSourceReader::Read(c.text, "L", "L.level");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const LevelSourceError& e) {
      // A search limited to position 0 succeeds only if the message starts with the expected text;
      // the full message is printed otherwise.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// Unlike the table above, this compares the whole message, because the advice at its end is part
// of what is promised.
TEST(LevelSourceReaderTest, AMissingFileSaysWhichAndWhatToCheck) {
  try {
    LevelSourceReader::ReadFile("/nonexistent/Level99.level");
    ADD_FAILURE() << "accepted";
  } catch (const LevelSourceError& e) {
    EXPECT_STREQ(e.what(),
                 "/nonexistent/Level99.level: cannot be read; check the path and its permissions");
  }
}

}  // namespace
}  // namespace levelgen
