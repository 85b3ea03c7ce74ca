/*
 * Checks the components that animate a node's scale, colour, position or rotation over time. A
 * `TweenDriverExtension` call starts a driver and returns it, `OnComplete` attaches a callback,
 * and engine frames advance the run. The tests cover exact end values on irregular frames, the
 * restart of a running driver and a duration of zero.
 */
#include "game/coins/TweenDriverExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coins/TweenAnchorPosDriver.h"
#include "game/coins/TweenColorDriver.h"
#include "game/coins/TweenPositionDriver.h"
#include "game/coins/TweenRotationDriver.h"
#include "game/coins/TweenScaleDriver.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

class TweenDriverTest : public ::testing::Test {
 protected:
  TweenDriverTest() {
    engine::RectTransform::Require(*node);
    image = node->AddComponent<engine::Image>();
  }

  testsupport::StandardTestEngine engine;
  // Initialised from `engine`, so it has to stay declared after it.
  engine::Node* node = engine.GetScene().CreateRoot("Coin");
  engine::Image* image = nullptr;
};

// Every kind of driver, started for 0.3 s and run on uneven frames, ends on
// its target exactly and calls back once.
TEST_F(TweenDriverTest, EveryDriverEndsExactlyOnItsTargetHoweverUnevenTheFrames) {
  struct Case {
    const char* name;
    // Returns the common base so that one loop can attach the callback to any kind of driver.
    std::function<TweenDriverBase&()> start;
    std::function<bool()> atTarget;
  };
  // The cases share one node and one image, so their order matters. The fade expects the image's
  // untouched white with alpha 0 and would fail if it ran after the colour case.
  const Case cases[] = {
      {"scale",
       [&]() -> TweenDriverBase& {
         return TweenDriverExtension::DriverDoScale(*node, Vec3(1.8f), 0.3f);
       },
       [&] { return node->LocalScale() == Vec3(1.8f); }},
      {"fade",
       [&]() -> TweenDriverBase& { return TweenDriverExtension::DriverDoFade(*image, 0.0f, 0.3f); },
       [&] { return image->GetColor() == engine::Color(1, 1, 1, 0); }},
      {"colour",
       [&]() -> TweenDriverBase& {
         return TweenDriverExtension::DriverDoColor(*image, 0.2f, 0.4f, 0.6f, 0.8f, 0.3f);
       },
       [&] { return image->GetColor() == engine::Color(0.2f, 0.4f, 0.6f, 0.8f); }},
      {"move",
       [&]() -> TweenDriverBase& {
         return TweenDriverExtension::DriverDoMove(*node, Vec3(3, -7, 11), 0.3f);
       },
       [&] { return glm::distance(node->Position(), Vec3(3, -7, 11)) < 1e-4f; }},
      {"local move",
       [&]() -> TweenDriverBase& {
         return TweenDriverExtension::DriverDoLocalMove(*node, Vec3(-2, 5, 0), 0.3f);
       },
       [&] { return node->LocalPosition() == Vec3(-2, 5, 0); }},
      {"anchor x",
       [&]() -> TweenDriverBase& {
         // Sets a known start. Y must still be 20 at the end, which shows that only x is animated.
         engine::RectTransform::Of(*node)->SetAnchoredPosition(Vec2(10, 20));
         return TweenDriverExtension::DriverDoAnchorMoveX(*engine::RectTransform::Of(*node), 70,
                                                          0.3f);
       },
       [&] { return engine::RectTransform::Of(*node)->AnchoredPosition() == Vec2(70, 20); }},
      {"local euler y",
       [&]() -> TweenDriverBase& {
         node->SetLocalEulerAngles(Vec3(0.0f));
         return TweenDriverExtension::DriverDoLocalEulerY(*node, 90.0f, 0.3f);
       },
       [&] { return std::abs(node->LocalEulerAngles().y - 90.0f) < 1e-3f; }},
  };
  // The first six frames add up to 0.278 s and the seventh reaches 0.368 s, so the 0.3 s run ends
  // inside the last frame. That frame overshoots by 0.068 s, and the value must still stop on the
  // target.
  const double frames[] = {0.013, 0.07, 0.004, 0.11, 0.031, 0.05, 0.09};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.Frame(0.01);  // a driver added this frame starts with the next
    int calls = 0;
    c.start().OnComplete([&] { ++calls; });
    double elapsed = 0.0;
    for (double dt : frames) {
      // Checked before each frame, so the last check falls at 0.278 s, just short of the end.
      EXPECT_EQ(calls, 0) << "ended early at " << elapsed;
      engine.Frame(dt);
      elapsed += dt;
    }
    EXPECT_TRUE(c.atTarget());
    EXPECT_EQ(calls, 1);
    engine.Frame(0.05);
    EXPECT_EQ(calls, 1) << "an idle driver calls nothing";
  }
}

TEST_F(TweenDriverTest, StartingARunningDriverAgainReplacesItsRunAndDropsTheOldCallback) {
  engine.Frame(0.01);
  int oldCalls = 0;
  int newCalls = 0;
  TweenDriverExtension::DriverDoScale(*node, Vec3(2.0f), 0.3f).OnComplete([&] { ++oldCalls; });
  // Leaves the first run a third of the way through, with its callback still pending.
  engine.Frame(0.1);
  TweenScaleDriver& again = TweenDriverExtension::DriverDoScale(*node, Vec3(0.5f), 0.2f);
  // The second call must reuse the component already on the node; two scale drivers would both
  // write the same scale.
  EXPECT_EQ(node->GetComponents<TweenScaleDriver>().size(), 1u) << "one driver per kind";
  EXPECT_FALSE(again._onComplete) << "a restart clears the callback";
  again.OnComplete([&] { ++newCalls; });
  // Half a second outlasts both the new run and what was left of the old one, so an old callback
  // that had survived would have fired by now.
  for (int i = 0; i < 10; ++i) engine.Frame(0.05);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
  EXPECT_EQ(node->LocalScale(), Vec3(0.5f));
}

TEST_F(TweenDriverTest, AZeroDurationEndsAtTheNextFrameAndStillCallsBack) {
  engine.Frame(0.01);
  int calls = 0;
  // With no duration there is nothing to interpolate over, so a single frame has to both place the
  // node on the target and report completion.
  TweenDriverExtension::DriverDoMove(*node, Vec3(4, 4, 4), 0.0f).OnComplete([&] { ++calls; });
  engine.Frame(0.02);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->Position(), Vec3(4, 4, 4));
}

}  // namespace
}  // namespace game
