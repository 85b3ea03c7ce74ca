/*
 * Runs the clock component for a known number of frames and compares its label with the time it
 * has counted. The cases share no state, as each builds its own engine.
 */
#include "game/common/CurrentTime.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

// A count of -0.3 must show as "0", without the minus sign that formatting the float would leave.
TEST(CurrentTimeTest, ShowsTheCountTruncatedTowardsZero) {
  const struct {
    float start;
    int frames;
    const char* shown;
  } cases[] = {
      {0.0f, 19, "1"},    // 1.9 s
      {0.0f, 3, "0"},     // 0.3 s
      {-0.5f, 2, "0"},    // -0.3 s: towards zero, not down to -1
      {-1.5f, 1, "-1"},   // -1.4 s
      {41.95f, 1, "42"},  // 42.05 s
  };
  for (const auto& c : cases) {
    testsupport::StandardTestEngine engine;
    engine::Node* node = engine.GetScene().CreateRoot("Clock");
    auto* label = node->AddComponent<engine::Text>();
    auto* clock = node->AddComponent<CurrentTime>();
    clock->time = c.start;
    engine.Frame(0.0);  // starts: finds the label, counts nothing
    for (int i = 0; i < c.frames; ++i) engine.Frame(0.1);
    EXPECT_EQ(label->text, c.shown) << c.start << " + " << c.frames << " frames";
    EXPECT_EQ(clock->CurrrentTimeText.Get(), label);
  }
}

// Two frames of 0.25 s give 0.5, so the frame that logs the missing label is counted as well.
TEST(CurrentTimeTest, KeepsCountingWithoutALabel) {
  testsupport::StandardTestEngine engine;
  engine::LogCapture log;
  auto* clock = engine.GetScene().CreateRoot("Clock")->AddComponent<CurrentTime>();
  engine.Frame(0.25);
  engine.Frame(0.25);
  EXPECT_TRUE(log.ContainsFragment("no Text on this node"));
  EXPECT_NEAR(clock->time, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace game
