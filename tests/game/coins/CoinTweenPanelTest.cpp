/*
 * Checks how the flight panel splits a reward over its pictures, when they land, and how it reuses
 * them. Most tests start a flight, run frames up to a chosen moment and read `credits`, where the
 * order of entries is the order of landing. The timings rest on a flight lasting one second
 * divided by the picture's speed. The last tests check the curve formula and the random scatter of
 * control points directly.
 */
#include "game/coins/CoinTweenPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "CoinFlightFixture.h"
#include "game/coins/CoinTween.h"

namespace game {
namespace {

using engine::CanvasRenderMode;
using engine::Vec3;

class CoinTweenPanelTest : public ::testing::Test, protected coinflight::CoinFlightFixture {};

TEST_F(CoinTweenPanelTest, ARewardFliesTwentyPicturesAndPictureZeroCarriesTheRemainderLast) {
  struct Case {
    int amount;
    int share;      // what pictures 1..19 credit each
    int remainder;  // what picture 0 credits
  };
  // The share is the amount divided by 20 in whole numbers, and picture 0 takes what the other 19
  // leave. For 45 the share is 2, 19 of them make 38, and picture 0 brings 7. A reward of 0 still
  // flies and reports twenty zeros.
  const Case cases[] = {{7, 0, 7}, {45, 2, 7}, {20, 1, 1}, {0, 0, 0}, {123, 6, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE("reward " + std::to_string(c.amount));
    credits.clear();
    int completions = 0;
    std::size_t creditsAtCompletion = 0;
    panel->ShowCoins(
        Vec3(0.0f), icon, c.amount, 1,
        [&] {
          ++completions;
          // Storing the count at the moment of the callback proves the order, which the final size
          // of `credits` could not.
          creditsAtCompletion = credits.size();
        },
        1.0f);
    EXPECT_EQ(ActiveCoins(), 20u);
    // Long enough for the slowest picture, which needs about one second, and for its fade, so the
    // next case finds twenty idle pictures.
    RunFor(1.5);
    ASSERT_EQ(credits.size(), 20u);
    for (std::size_t i = 0; i + 1 < credits.size(); ++i) EXPECT_EQ(credits[i], c.share) << i;
    EXPECT_EQ(credits.back(), c.remainder) << "picture 0 lands last";
    EXPECT_EQ(Credited(), c.amount);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(creditsAtCompletion, 20u) << "the callback follows the last credit";
    EXPECT_EQ(ActiveCoins(), 0u) << "every picture has faded back into the pool";
  }
  EXPECT_EQ(panel->coinTweens.size(), 20u) << "later rewards reuse the same twenty pictures";
  EXPECT_EQ(panel->tweenParentTrans->ChildCount(), 20u);
}

TEST_F(CoinTweenPanelTest, PicturesLandByTheirSpeedAndFollowAMovingTarget) {
  panel->ShowCoins(Vec3(0.0f), icon, 20, 1, nullptr, 1.0f);
  RunFor(0.32);
  EXPECT_TRUE(credits.empty()) << "the fastest picture (speed 2.9) needs about 0.345 s";
  // Now at 0.36 s: speed 2.8 needs about 0.357 s and has landed, while 2.7 would need about 0.370
  // s.
  RunFor(0.04);
  EXPECT_EQ(credits.size(), 2u) << "pictures 19 and 18 (speeds 2.9 and 2.8) land together";
  const Vec3 oldTarget = icon->Position();
  // Moved while most pictures are in the air, so a flight that had fixed its end point at the
  // start would miss the icon.
  icon->SetPosition(Vec3(-500.0f, -700.0f, 0.0f));
  RunFor(0.6);
  EXPECT_EQ(credits.size(), 19u) << "picture 0 is still on its way";
  // Goes from 0.96 s to 1.02 s, past the one second that picture 0 needs.
  RunFor(0.06);
  ASSERT_EQ(credits.size(), 20u);
  const CoinTween& first = *panel->coinTweens[0];
  // The last frame places the coin one step short of the end of its curve.
  EXPECT_LT(glm::distance(first.GetNode().Position(), icon->Position()), 1.0f)
      << "it landed where the target had moved to";
  EXPECT_GT(glm::distance(first.GetNode().Position(), oldTarget), 500.0f);
}

TEST_F(CoinTweenPanelTest, ASecondRewardInTheAirTakesOnlyIdlePicturesAndBothCreditTheirOwn) {
  int firstDone = 0;
  int secondDone = 0;
  panel->ShowCoins(
      Vec3(0.0f), icon, 45, 1, [&] { ++firstDone; }, 1.0f);
  RunFor(0.5);  // some of the first twenty have landed and are fading
  const std::size_t landedEarly = credits.size();
  ASSERT_GT(landedEarly, 0u);
  panel->ShowCoins(
      Vec3(0.0f), icon, 7, 1, [&] { ++secondDone; }, 1.0f);
  // At 0.5 s no picture is inactive yet, so the second reward has to create twenty of its own.
  EXPECT_EQ(panel->coinTweens.size(), 40u) << "fading pictures are not idle yet";
  RunFor(1.5);
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(Credited(), 52);
  // Pictures with a share of 0 report as well, so the reward of 7 adds twenty entries and not just
  // one.
  EXPECT_EQ(credits.size(), 40u);
}

TEST_F(CoinTweenPanelTest, APictureTakenAwayMidFlightIsIdleAndTheNextFlightStillCreditsRight) {
  int firstDone = 0;
  panel->ShowCoins(
      Vec3(0.0f), icon, 25, 1, [&] { ++firstDone; }, 1.0f);
  RunFor(0.1);
  // Of the 25, picture 0 carries 6 and the others 1 each. At 0.1 s nothing has landed, so
  // switching it off loses those 6 and also the first reward's callback, which waits for picture
  // 0.
  panel->coinTweens[0]->GetNode().SetActive(false);  // picture 0: its flight never completes
  int secondDone = 0;
  CoinTween* single = panel->ShowSingleCoin(
      Vec3(0.0f), icon, 3, 0, 2.0f, [&] { ++secondDone; }, 1.0f);
  EXPECT_EQ(single, panel->coinTweens[0].Get()) << "the idle picture is reused first";
  RunFor(1.5);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  // The reused picture must bring its new amount of 3 and not the 6 left from its broken flight,
  // which makes 22.
  EXPECT_EQ(Credited(), 19 * 1 + 3);
}

TEST_F(CoinTweenPanelTest, ASingleCoinCreditsItsAmountThenCallsBackAtItsOwnSpeed) {
  int done = 0;
  panel->ShowSingleCoin(
      Vec3(0.0f), icon, 1, 0, 2.0f,
      [&] {
        ++done;
        EXPECT_EQ(Credited(), 1) << "credited before the callback";
      },
      1.0f);
  // At speed 2 the flight takes 0.5 s, so the checks at 0.48 s and 0.52 s enclose the landing.
  RunFor(0.48);
  EXPECT_EQ(done, 0);
  RunFor(0.04);
  EXPECT_EQ(done, 1);
}

TEST_F(CoinTweenPanelTest, WithoutAReceiverAFlightStillCompletes) {
  panel->onReceivedCoin = nullptr;
  int done = 0;
  panel->ShowCoins(
      Vec3(0.0f), icon, 9, 1, [&] { ++done; }, 1.0f);
  RunFor(1.5);
  EXPECT_EQ(done, 1);
}

TEST_F(CoinTweenPanelTest, AnchoredStartsGoThroughTheTempRect) {
  const engine::Vec2 anchor(-120.0f, 40.0f);
  // The Vec2 start selects the overload for anchored positions. It places the temp rect there and
  // takes that rect's world position as the start of the flight.
  CoinTween* coin = panel->ShowSingleCoin(anchor, icon, 1, 0, 2.0f, nullptr, 1.0f);
  EXPECT_EQ(panel->tempRect->AnchoredPosition(), anchor);
  EXPECT_EQ(coin->startPos, panel->tempRect->GetNode().Position());
}

TEST(CoinTweenBezierTest, TheCurveRunsFromStartThroughTheControlPullToTheEnd) {
  const Vec3 start(0, 0, 0), center(10, 20, 0), end(20, 0, 0);
  EXPECT_EQ(CoinTween::GetBezierPos(0.0f, start, center, end), start);
  EXPECT_EQ(CoinTween::GetBezierPos(1.0f, start, center, end), end);
  // Halfway, the weights are a quarter, a half and a quarter: x is 0 + 5 + 5 and y is 0 + 10 + 0.
  // The curve is pulled towards the control point without reaching it.
  EXPECT_EQ(CoinTween::GetBezierPos(0.5f, start, center, end), Vec3(10, 10, 0));
}

// The scatter is drawn between bounds in the order they are written, the first
// included and the second excluded, so ranges written high to low still cover
// every value between.
class CoinScatterTest : public ::testing::TestWithParam<CanvasRenderMode> {};

TEST_P(CoinScatterTest, EachPatternScattersOverExactlyItsValuesInTheCanvasUnit) {
  coinflight::CoinFlightFixture fixture(GetParam());
  CoinTweenPanel& panel = *fixture.panel;
  // Only the camera canvas scatters in single units. In the other two modes a step is 100, so a
  // point 300 away from the centre is read as 3.
  const float unit = GetParam() == CanvasRenderMode::ScreenSpaceCamera ? 1.0f : 100.0f;
  struct Case {
    int type;
    std::set<int> dx;  // empty: a real number within ±1.5
    std::set<int> dy;
  };
  // The excluded bound explains the uneven sets: 3 down to -3 gives 3 to -2, and -3 up to 0 gives
  // -3 to -1. Types 0 and 9 have no pattern and must return the centre itself.
  const Case cases[] = {
      {1, {}, {-2, -1}},
      {2, {3, 2, 1, 0, -1, -2}, {-3, -2, -1}},
      {3, {6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5}, {-3, -2, -1, 0, 1, 2}},
      {4, {6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5}, {-3, -2, -1}},
      {5, {7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5}, {-8, -7, -6, -5, -4, -3, -2, -1}},
      {0, {0}, {0}},
      {9, {0}, {0}},
  };
  const Vec3 centre = panel.bezierControlPoint->Position();
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    std::set<int> seenX, seenY;
    // The sets must match exactly, so there have to be enough draws to hit every value. The
    // longest list has thirteen, which makes a miss in 600 even draws very unlikely.
    for (int i = 0; i < 600; ++i) {
      const Vec3 offset = (panel.GetBezierPosByType(c.type) - centre) / unit;
      EXPECT_NEAR(offset.z, 0.0f, 1e-4f);
      // An empty `dx` marks a continuous range, where only the limits can be checked; `seenX` then
      // stays empty and is not compared.
      if (c.dx.empty()) {
        EXPECT_LE(std::abs(offset.x), 1.5f + 1e-4f);
      } else {
        seenX.insert(static_cast<int>(std::lround(offset.x)));
      }
      seenY.insert(static_cast<int>(std::lround(offset.y)));
    }
    if (!c.dx.empty()) {
      EXPECT_EQ(seenX, c.dx);
    }
    EXPECT_EQ(seenY, c.dy);
  }
}

INSTANTIATE_TEST_SUITE_P(RenderModes, CoinScatterTest,
                         ::testing::Values(CanvasRenderMode::ScreenSpaceCamera,
                                           CanvasRenderMode::ScreenSpaceOverlay,
                                           CanvasRenderMode::WorldSpace));

}  // namespace
}  // namespace game
