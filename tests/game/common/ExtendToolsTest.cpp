/*
 * Pins down the results of small helpers: number formatting, drag detection, delayed calls,
 * integer arithmetic by symbol, text tags, time scale, node search and particle control. The pure
 * functions are checked through tables of input and expected output. Those that depend on time,
 * input or nodes get a fresh engine in each test, and frames are run where the result depends on
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "game/common/ExtendTools.h"
#include "game/common/SearchUtils.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

// The suffix is chosen from the unrounded value: 999999 falls under K, and 999.999 then rounds to
// "1000K" and not "1M". Exact halves go to the even digit, so 0.125 gives 0.12 and 0.375 gives
// 0.38, just as 12.5 gives 12 and 13.5 gives 14.
TEST(ExtendToolsTest, ConvertToKMGStringPicksTheSuffixBeforeRounding) {
  const struct {
    float data;
    int places;
    const char* text;
  } cases[] = {
      {999.0f, 2, "999"},  {1000.0f, 2, "1K"},     {1500.0f, 2, "1.5K"},    {1234.0f, 2, "1.23K"},
      {2.5e6f, 2, "2.5M"}, {-1500.0f, 2, "-1.5K"}, {999999.0f, 2, "1000K"}, {0.125f, 2, "0.12"},
      {0.375f, 2, "0.38"}, {12.5f, 0, "12"},       {13.5f, 0, "14"},        {3.0e9f, 2, "3G"},
      {4.0e12f, 2, "4T"},  {0.0f, 2, "0"},         {1999.0f, 0, "2K"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExtendTools::ConvertToKMGString(c.data, c.places), c.text) << c.data;
}

TEST(ExtendToolsTest, CheckMouseDragCountsOnlyRightOrUpMovement) {
  testsupport::StandardTestEngine engine;
  const struct {
    engine::Vec2 move;
    bool drag;
  } cases[] = {{{-5, -5}, false}, {{5, -5}, true}, {{-5, 5}, true}, {{0, 0}, false}};
  engine::Vec2 at(500, 500);
  engine.input.SetPointerPosition(at);
  // This frame settles the starting position, so the first case measures its own move and not the
  // jump to (500, 500).
  engine.Frame(0.01);
  // Moves add up from case to case, and one positive axis is enough: (5, -5) counts as a drag
  // although it goes down. The last case stays put, so a drag from an earlier frame must not
  // linger.
  for (const auto& c : cases) {
    at += c.move;
    engine.input.SetPointerPosition(at);
    engine.Frame(0.01);
    EXPECT_EQ(ExtendTools::CheckMouseDrag(engine), c.drag) << c.move.x << "," << c.move.y;
  }
}

TEST(ExtendToolsTest, TweenForDelayCallsOncePerLoopAndOutlivesItsCaller) {
  testsupport::StandardTestEngine engine;
  int once = 0;
  int thrice = 0;
  ExtendTools::TweenForDelay(engine, 0.65f, 1, [&] { ++once; });
  ExtendTools::TweenForDelay(engine, 0.1f, 3, [&] { ++thrice; });
  double t = 0.0;
  double firedAt = -1.0;
  // Uneven frames on purpose.
  const double frames[] = {0.016, 0.033, 0.008, 0.05};
  // One round of four frames lasts 0.107 s. Six rounds reach 0.642 s, and the next frame, at 0.658
  // s, is the first past the delay. The loop runs on to 1 s so that a surplus call would show in
  // the counts.
  for (int i = 0; t < 1.0; ++i) {
    engine.Frame(frames[i % 4]);
    t += frames[i % 4];
    if (once == 1 && firedAt < 0.0) firedAt = t;
  }
  // The small tolerance absorbs rounding in the summed frame times; the upper margin of 0.05 s is
  // the longest frame.
  EXPECT_GE(firedAt, 0.65 - 1e-6);
  EXPECT_LT(firedAt, 0.65 + 0.05) << "fires in the frame that reaches 0.65 s";
  EXPECT_EQ(once, 1);
  EXPECT_EQ(thrice, 3);
}

// Division truncates toward zero, so -7 by 2 gives -3. A zero divisor yields 0, and an unknown
// symbol returns the first operand: "%" leaves 7, where a remainder would be 1.
TEST(ExtendToolsTest, CalculateBySymbolNeverDividesByZero) {
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "+", 2), 9);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "-", 2), 5);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "×", 2), 14);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "÷", 2), 3);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(-7, "÷", 2), -3);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "÷", 0), 0);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "÷", -1), -7);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(7, "%", 2), 7);
}

// Results past the int range stop at its ends instead of overflowing (undefined,
// and a trap under the sanitizers): INT_MIN divided by -1 among them.
TEST(ExtendToolsTest, CalculateBySymbolStopsAtTheIntRange) {
  // The quotient of kMin and -1 is one more than kMax, so it stops at kMax. In contrast, kMax by
  // -1 fits the range and must come out exact.
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const struct {
    int value;
    const char* op;
    int value2;
    int expected;
  } cases[] = {{kMin, "÷", -1, kMax}, {kMax, "+", 1, kMax}, {kMin, "-", 1, kMin},
               {kMax, "×", 2, kMax},  {kMin, "×", 2, kMin}, {kMax, "÷", -1, -kMax}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + c.op + std::to_string(c.value2));
    EXPECT_EQ(ExtendTools::CalculateBySymbol(c.value, c.op, c.value2), c.expected);
  }
  // The overload that takes the enum has to keep the same limits as the one that takes a symbol.
  EXPECT_EQ(ExtendTools::CalculateBySymbol(kMin, CalculateType::Divide, -1), kMax);
  EXPECT_EQ(ExtendTools::CalculateBySymbol(kMax, CalculateType::Multiply, kMax), kMax);
}

TEST(ExtendToolsTest, TagsAndTimeSwitches) {
  EXPECT_EQ(ExtendTools::AddBoldTag("hi"), "<b>hi</b>");
  EXPECT_EQ(ExtendTools::AddSizeTag("hi", 40), "<size=\"40\">hi</size>");
  EXPECT_EQ(ExtendTools::AddColorTag("hi", "red"), "<color=\"red\">hi</color>");
  testsupport::StandardTestEngine engine;
  ExtendTools::BulletTime(engine);
  EXPECT_FLOAT_EQ(engine.time.TimeScale(), 0.12f);
  // The fixed step shrinks with the time scale: 0.12 of the normal 0.02 s is 0.0024 s. NormalTime
  // has to bring it back to 0.02.
  EXPECT_FLOAT_EQ(engine.time.FixedDeltaTime(), 0.0024f);
  ExtendTools::StopTime(engine);
  EXPECT_EQ(engine.time.TimeScale(), 0.0f);
  ExtendTools::NormalTime(engine);
  EXPECT_FLOAT_EQ(engine.time.FixedDeltaTime(), 0.02f);
}

// Has no behaviour of its own; it gives the searches a component type to look for.
class Marker : public engine::Component {
  COMPONENT_TYPE(Marker)
};

// The hidden Target lies deeper than the visible one but in an earlier branch. Getting it when
// inactive nodes are included proves depth-first order, since a search by levels would meet the
// visible one first. The root shares its name with a child to show that a node is tested before
// its children.
TEST(SearchUtilsTest, FirstMatchIsDepthFirstNodeFirstAndInactiveOnlyWhenAsked) {
  testsupport::StandardTestEngine engine;
  engine::Node* root = engine.GetScene().CreateRoot("Same");
  auto* own = root->AddComponent<Marker>();
  engine::Node* hiddenParent = root->CreateChild("HiddenParent");
  hiddenParent->SetActive(false);
  auto* hidden = hiddenParent->CreateChild("Target")->AddComponent<Marker>();
  auto* visible = root->CreateChild("Target")->AddComponent<Marker>();
  root->CreateChild("Same")->AddComponent<Marker>();

  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(*root, "Same"), own);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(*root, "Target"), visible);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(*root, "Target", true), hidden);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Marker>(*root, "Nobody"), nullptr);
  EXPECT_EQ(SearchUtils::LWhere<Marker>(*root, "Same").size(), 2u);
  EXPECT_EQ(SearchUtils::LWhere<Marker>(*root, "Target").size(), 1u);
  EXPECT_FALSE(SearchUtils::LAny<Marker>(*root, "Nobody"));

  // Unlike the searches, the layer change reaches inactive nodes without being asked.
  SearchUtils::ChangeLayer(*root, 5);
  EXPECT_EQ(hiddenParent->Layer(), 5);
  EXPECT_EQ(hiddenParent->FindChild("Target")->Layer(), 5);
}

TEST(ExtendToolsParticleTest, SelfPlayActsOnlyOnASystemThatIsNotPlaying) {
  testsupport::StandardTestEngine engine;
  auto* spark = engine.GetScene().CreateRoot("Spark")->AddComponent<engine::ParticleSystem>();
  // Stopped first, so that the system is surely idle whatever its settings do at start.
  spark->Stop();
  int calls = 0;
  ExtendTools::SelfPlay(*spark, [&calls] { ++calls; });
  EXPECT_TRUE(spark->IsPlaying());
  EXPECT_EQ(calls, 1);
  ExtendTools::SelfPlay(*spark, [&calls] { ++calls; });  // already playing
  EXPECT_EQ(calls, 1);
  ExtendTools::SelfPlay(*spark);  // no action: fine

  ExtendTools::SelfStop(*spark);
  EXPECT_FALSE(spark->IsPlaying());
  // The action runs again after a stop, so what counts is whether the system is playing now, not
  // whether it was ever started.
  ExtendTools::SelfPlay(*spark, [&calls] { ++calls; });
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace game
