/*
 * Checks two motion components by stepping a test engine frame by frame and reading the node's
 * local transform. A spin must follow real time and obey its stop flag; a drift must reach the
 * origin, then leave no tween behind. The fixture owns the engine, and the time scale set on it
 * outlives a single node.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "game/demo/BaseRotation.h"
#include "game/visual/RandomMove.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

class MotionHelpersTest : public ::testing::Test {
 protected:
  void Run(float seconds, float dt) {
    // Rounding keeps float division from losing a frame: 5.3 s at 0.1 s must give 53 frames even
    // if the quotient lands just below 53.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }
  testsupport::StandardTestEngine engine;
};

// One second of real time turns 100 degrees about the negative x axis, whatever the
// time scale and however the second is cut into frames.
TEST_F(MotionHelpersTest, SpinFollowsRealTimeAtAnyTimeScale) {
  struct Case {
    float timeScale;
    float frame;
  };
  const Case cases[] = {{1.0f, 0.02f}, {0.0f, 0.02f}, {0.2f, 0.05f}, {1.0f, 0.1f}, {3.0f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", frame " << c.frame);
    engine::Node* node = engine.GetScene().CreateRoot("Spinner");
    node->AddComponent<BaseRotation>();
    engine.time.SetTimeScale(c.timeScale);
    engine.Frame(c.frame);  // Start, then the first turn
    // Taken after the starting frame, so its turn is not counted.
    const engine::Quat before = node->LocalRotation();
    Run(1.0f, c.frame);
    const engine::Quat turn = glm::inverse(before) * node->LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 100.0f, 0.05f);
    const engine::Vec3 axis = glm::axis(turn);
    EXPECT_NEAR(axis.x, -1.0f, 1e-3f);
    engine.DestroyImmediate(node);
  }
}

TEST_F(MotionHelpersTest, AStoppedSpinStays) {
  engine::Node* node = engine.GetScene().CreateRoot("Spinner");
  node->AddComponent<BaseRotation>()->stop = true;
  Run(0.5f, 0.02f);
  EXPECT_FLOAT_EQ(glm::angle(node->LocalRotation()), 0.0f);
}

TEST_F(MotionHelpersTest, ADriftReachesTheOriginAtItsSpeedAndRests) {
  engine::Node* node = engine.GetScene().CreateRoot("Drifter");
  node->SetLocalPosition({3.0f, 0.0f, 4.0f});
  node->AddComponent<RandomMove>();
  Run(5.0f, 0.1f);
  // The start (3, 0, 4) is 5 units out, so 2.5 left after 5 s means 0.5 units a second. The
  // tolerance absorbs a frame or two of starting up.
  EXPECT_NEAR(glm::length(node->LocalPosition()), 2.5f, 0.1f);
  Run(5.3f, 0.1f);
  EXPECT_EQ(node->LocalPosition(), engine::Vec3(0.0f));
  Run(0.3f, 0.1f);
  EXPECT_FALSE(engine::TweenEngine::Instance().IsTweening(*node));  // no empty tweens
}

TEST_F(MotionHelpersTest, ADriftWithoutSpeedIsRefusedOnce) {
  engine::Node* node = engine.GetScene().CreateRoot("Drifter");
  node->SetLocalPosition({1.0f, 0.0f, 0.0f});
  node->AddComponent<RandomMove>()->speed = 0.0f;
  engine::LogCapture log;
  Run(0.3f, 0.1f);
  // Three frames but one line: the refusal must not repeat with each frame.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsFragment("speed must be above 0"));
  EXPECT_EQ(node->LocalPosition(), engine::Vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace game
