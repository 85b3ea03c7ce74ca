// What an `expect` line accepts and what it says when the dump disagrees: the
// message must name the key and both values, or a failing scenario is a riddle.

#include "app/headless/DumpExpectation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// The dump these tests look into, parsed on the first call and shared from then on. It holds the
// shapes a key path can meet: plain values, a null, nested objects, a list of objects, and a key
// that itself contains slashes and a space.
const nlohmann::json& SampleDump() {
  static const nlohmann::json dump = nlohmann::json::parse(R"({
    "coins": 120, "gameState": "Completed",
    "level": {"num": 3, "steps": null, "title": "Level 03"},
    "ui": {"active": ["UI/UILevelSuccess"], "texts": {"UI/HUD/Level Text": "LEVEL 3"}},
    "plugs": [{"on": true, "turns": 1.0}, {"on": false, "turns": 2}]
  })");
  return dump;
}

// Parses one expectation and runs it against the sample. An empty result means the expectation
// holds, otherwise it is the message. A parse failure is recorded here and returned as "unparsed",
// so the caller's comparison fails too instead of an empty optional being read.
std::optional<std::string> Check(const std::string& keys, const std::string& value) {
  std::string error;
  const auto expectation = app::DumpExpectation::Parse(keys, value, error);
  EXPECT_TRUE(expectation.has_value()) << error;
  return expectation ? expectation->Check(SampleDump()) : std::optional<std::string>("unparsed");
}

// Numbers compare by value, so 120 matches 120.0 and turns 1 matches 1.0. Text may come bare or as
// a quoted JSON string, and the order of keys in an object does not matter.
TEST(DumpExpectationTest, HoldsWhenTheDumpHasTheValue) {
  const std::pair<const char*, const char*> holding[] = {
      {"coins", "120"},
      {"coins", "120.0"},
      {"gameState", "Completed"},
      {"gameState", "\"Completed\""},
      {"level.steps", "null"},
      {"level.title", "Level 03"},
      {"ui.active.0", "UI/UILevelSuccess"},
      {"ui.active", "[\"UI/UILevelSuccess\"]"},
      {"ui.texts.UI/HUD/Level Text", "LEVEL 3"},
      {"plugs.1.on", "false"},
      {"plugs.0", "{\"turns\": 1, \"on\": true}"},
  };
  for (const auto& [keys, value] : holding)
    EXPECT_EQ(Check(keys, value), std::nullopt) << keys << " = " << value;
}

// An object must match whole: {"on": true} fails against plug 0 because turns is left over. The
// found value is printed with its keys sorted, as nlohmann::json stores them. A path that cannot
// be followed names the part where it stopped.
TEST(DumpExpectationTest, SaysWhatItFoundWhenTheDumpDisagrees) {
  const struct {
    const char* keys;
    const char* value;
    const char* message;
  } failing[] = {
      {"coins", "100", "expect coins: found 120, expected 100"},
      {"gameState", "Playing", "expect gameState: found \"Completed\", expected \"Playing\""},
      {"level.steps", "0", "expect level.steps: found null, expected 0"},
      {"plugs.1.on", "true", "expect plugs.1.on: found false, expected true"},
      {"plugs.0", "{\"on\": true}",
       "expect plugs.0: found {\"on\":true,\"turns\":1.0}, expected {\"on\":true}"},
      {"level.moves", "3", "expect level.moves: the dump has no 'level.moves'"},
      {"plugs.2.on", "true", "expect plugs.2.on: 'plugs' is a list of 2 and has no item '2'"},
      {"plugs.first", "1", "expect plugs.first: 'plugs' is a list of 2 and has no item 'first'"},
      {"coins.gold", "1", "expect coins.gold: 'coins' is 120, which has no 'gold'"},
  };
  for (const auto& c : failing) EXPECT_EQ(Check(c.keys, c.value), c.message) << c.keys;
}

// 1.004 is 0.004 away from the dump's 1.0 and passes a tolerance of 0.01, while 1.1 is 0.1 away
// and fails with the tolerance in the message.
TEST(DumpExpectationTest, AToleranceAcceptsNearbyNumbersOnly) {
  std::string error;
  const auto near = app::DumpExpectation::ParseWithin("plugs.0.turns", "1.004", "0.01", error);
  ASSERT_TRUE(near.has_value()) << error;
  EXPECT_EQ(near->Check(SampleDump()), std::nullopt);
  const auto far = app::DumpExpectation::ParseWithin("plugs.0.turns", "1.1", "0.01", error);
  ASSERT_TRUE(far.has_value()) << error;
  EXPECT_EQ(far->Check(SampleDump()), "expect plugs.0.turns: found 1.0, expected 1.1 within 0.01");
}

// A key holding null is still there, so level.steps is not absent. A path past the end of a list,
// or one that goes on below a plain number, is.
TEST(DumpExpectationTest, AbsentHoldsOnlyWhereTheDumpHasNothing) {
  const struct {
    const char* keys;
    std::optional<std::string> message;
  } cases[] = {
      {"level.moves", std::nullopt},
      {"ui.texts.UI/UISetting/Window/Title", std::nullopt},
      {"plugs.5.on", std::nullopt},
      {"coins.gold", std::nullopt},
      {"level.steps", "absent level.steps: found null"},
      {"plugs.1", "absent plugs.1: found {\"on\":false,\"turns\":2}"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto expectation = app::DumpExpectation::ParseAbsent(c.keys, error);
    ASSERT_TRUE(expectation.has_value()) << error;
    EXPECT_EQ(expectation->Check(SampleDump()), c.message) << c.keys;
  }
}

}  // namespace
