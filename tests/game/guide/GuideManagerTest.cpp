/*
 * Drives the tutorial hand and tip label through GuideManager on a small hand-built scene. Plugs
 * register their guide steps on their first frame; once the number registered matches the level's
 * guideCount, a short delay runs and the hand appears at the lowest step. NextStep then moves the
 * hand on, and Init clears the steps and hides hand and tip. Time passes only through Frame, so
 * the tests place their checks just before and after each expected change.
 */
#include "game/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/CarGuideStep.h"
#include "game/guide/GuideHand.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/ui/UIManager.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// A tutorial level: the hand with its "Pvoit" sibling and the tip label on the
// canvas, the guide manager, and a level whose plugs carry guide steps.
class GuideManagerTest : public ::testing::Test {
 protected:
  GuideManagerTest() {
    // The flag is static and survives from one test to the next, so it is cleared for the later
    // check that showing the hand sets it.
    GuideHand::isSet = false;
    Node* canvas = engine.GetScene().CreateRoot("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Require(*canvas);
    engine::RectTransform::Require(*canvas->CreateChild("Pvoit"))
        .SetAnchoredPosition(Vec2(10.0f, 20.0f));
    Node* handNode = canvas->CreateChild("GuideHand");
    engine::RectTransform::Require(*handNode).SetAnchoredPosition(Vec2(40.0f, 60.0f));
    handNode->SetLocalScale(Vec3(2.0f));
    hand = handNode->AddComponent<GuideHand>();
    Node* tipNode = canvas->CreateChild("Tips");
    tipLabel = tipNode->AddComponent<engine::Text>();
    tipLabel->text = "earlier tip";

    Node* managers = engine.GetScene().CreateRoot("Managers");
    guide = managers->CreateChild("Guide")->AddComponent<GuideManager>();
    guide->guidHand = hand;
    guide->tips = tipLabel;
    levels = managers->CreateChild("Levels")->AddComponent<LevelManager>();
    // The qualified name bypasses virtual dispatch, so only the base class's Awake runs in this
    // call.
    levels->SingletonManager<LevelManager>::Awake();  // registers it as the level manager
    // Comes after guidHand and tips are assigned; it leaves both hidden, which the first test
    // checks before any frame has run.
    guide->Init();

    level = engine.GetScene().CreateRoot("Level")->AddComponent<LevelMessage>();
    level->tips = "Plug it in!";
    levels->levelMessage = level;
  }

  // Hangs the plug under the level that is current at the call. The index is set before the step's
  // first frame, when it registers, so the sort sees the final value.
  CarGuideStep* AddPlug(const std::string& name, int stepIndex, const Vec3& position) {
    Node* plug = level->GetNode().CreateChild(name);
    plug->SetPosition(position);
    auto* step = plug->AddComponent<CarGuideStep>();
    step->stepIndex = stepIndex;
    return step;
  }

  void RunFor(double seconds) {
    // The small margin keeps rounding in the running sum from adding a frame: 0.16 s gives exactly
    // 8 frames.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.02) engine.Frame(0.02);
  }

  bool HandShown() const { return hand->GetNode().ActiveSelf(); }

  testsupport::StandardTestEngine engine;
  // These point at components owned by the engine's scene; a test that swaps the level must update
  // `level` itself.
  GuideHand* hand = nullptr;
  engine::Text* tipLabel = nullptr;
  GuideManager* guide = nullptr;
  LevelManager* levels = nullptr;
  LevelMessage* level = nullptr;
};

TEST_F(GuideManagerTest, TheHandStartsAtTheLowestStepAFifthOfASecondAfterTheLastRegistration) {
  level->guideCount = 2;
  // The higher index is added first, so creation order alone would put the wrong step in front.
  AddPlug("PlugA", 5, Vec3(3, 0, 0));
  CarGuideStep* first = AddPlug("PlugB", 1, Vec3(-2, 0, 4));
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(tipLabel->GetNode().ActiveSelf());
  engine.Frame(0.02);  // the steps' first frame: both register
  ASSERT_EQ(guide->guidSteps.size(), 2u);
  EXPECT_EQ(guide->guidSteps[0].Get(), first) << "sorted by stepIndex";
  EXPECT_EQ(first->ballGuide.Get(), &hand->GetNode());
  // Eight frames after registration make 0.16 s, short of the 0.2 s delay; the three further
  // frames below reach 0.22 s.
  RunFor(0.16);
  EXPECT_FALSE(HandShown());
  RunFor(0.06);
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(GuideHand::isSet);
  EXPECT_EQ(hand->startPos, Vec3(-2, 0, 4));
  EXPECT_TRUE(tipLabel->GetNode().ActiveSelf());
  EXPECT_EQ(tipLabel->text, "Plug it in!");
  // (40, 60) minus (10, 20), the positions given in the constructor.
  EXPECT_EQ(hand->offest, Vec2(30.0f, 40.0f)) << "hand minus Pvoit";
  EXPECT_EQ(hand->originAnmiPos, UIManager::WorldToRect(Vec3(-2, 0, 4)) + hand->offest);
  hand->SetRectPos(first->GetNode(), BallGuideDir::Forward);
  // 78/39 - 0.3 is 1.7, and the constructor's scale of 2 makes it 3.4, so the laid-out size is
  // multiplied in and not overwritten.
  EXPECT_FLOAT_EQ(hand->GetNode().LocalScale().x, (78.0f / 39.0f - 0.3f) * 2.0f)
      << "placement scale times the laid-out scale";
}

TEST_F(GuideManagerTest, PluggingInOrderWalksTheHandAndOutOfOrderDropsTheStep) {
  struct Case {
    const char* name;
    std::vector<int> plugged;  // step indices in the order their plugs switch on
    std::vector<Vec3> handAfter;
  };
  const Vec3 a(3, 0, 0), b(-2, 0, 4);
  // The hand starts at b, the place of step 1. Plugging 1 moves it to a; plugging 5 first only
  // removes that step, so after 1 there is nowhere left to go and it stays at b. A repeated 1
  // changes nothing.
  const Case cases[] = {
      {"in order", {1, 5}, {a, a}},
      {"out of order", {5, 1}, {b, b}},
      {"twice", {1, 1, 5}, {a, a, a}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's steps, so that the two plugs added below match guideCount again.
    guide->Init();
    // Destroy is queued, so the old level is hidden first to take its plugs out of play at once.
    level->GetNode().SetActive(false);
    Node* old = &level->GetNode();
    level = engine.GetScene().CreateRoot("Level")->AddComponent<LevelMessage>();
    levels->levelMessage = level;
    engine.Destroy(old);
    level->guideCount = 2;
    CarGuideStep* five = AddPlug("PlugA", 5, a);
    CarGuideStep* one = AddPlug("PlugB", 1, b);
    RunFor(0.3);
    ASSERT_EQ(hand->startPos, b);
    for (std::size_t i = 0; i < c.plugged.size(); ++i) {
      guide->NextStep(c.plugged[i] == 1 ? static_cast<GuideStep*>(one) : five);
      EXPECT_EQ(hand->startPos, c.handAfter[i]) << "after plug " << i;
      EXPECT_TRUE(HandShown()) << "the hand stays until the level ends";
    }
    EXPECT_TRUE(guide->guidSteps.empty());
  }
}

TEST_F(GuideManagerTest, AnEmptyTipKeepsTheLabelsEarlierText) {
  level->guideCount = 1;
  level->tips = "";
  AddPlug("Plug", 0, Vec3(0.0f));
  RunFor(0.3);
  EXPECT_TRUE(tipLabel->GetNode().ActiveSelf());
  EXPECT_EQ(tipLabel->text, "earlier tip");
}

TEST_F(GuideManagerTest, AMismatchedGuideCountNeverStartsTheTutorial) {
  // The first round's plugs stay on the level, so the second round has two new ones and four in
  // total; 3 equals neither, and 0 does not match the first round's two.
  for (int guideCount : {0, 3}) {
    SCOPED_TRACE("guideCount " + std::to_string(guideCount));
    guide->Init();
    level->guideCount = guideCount;
    AddPlug("Plug" + std::to_string(guideCount), 0, Vec3(0.0f));
    AddPlug("Other" + std::to_string(guideCount), 1, Vec3(1.0f));
    RunFor(0.5);
    EXPECT_FALSE(HandShown());
  }
}

TEST_F(GuideManagerTest, InitDuringTheStartDelayCancelsItAndHidesEverything) {
  level->guideCount = 1;
  AddPlug("Plug", 0, Vec3(0.0f));
  // One frame registers the step and starts the delay; the 0.4 s after Init is twice that delay,
  // so a start that was not cancelled would show.
  engine.Frame(0.02);
  guide->Init();
  RunFor(0.4);
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(tipLabel->GetNode().ActiveSelf());
  EXPECT_TRUE(guide->guidSteps.empty());
  guide->SetGuidHandActive(true);  // nothing to show without steps
  EXPECT_FALSE(HandShown());
}

TEST_F(GuideManagerTest, TheDragFollowsThePlugsOwnAxisByDirection) {
  Node* plug = engine.GetScene().CreateRoot("Plug");
  plug->SetPosition(Vec3(1, 2, 3));
  plug->SetEulerAngles(Vec3(0, 90, 0));  // forward is +x, right is -z
  struct Case {
    BallGuideDir dir;
    Vec3 along;
  };
  const Case cases[] = {{BallGuideDir::Up, Vec3(0, 1, 0)},
                        {BallGuideDir::Right, Vec3(0, 0, -1)},
                        {BallGuideDir::Forward, Vec3(1, 0, 0)},
                        {BallGuideDir::Back, Vec3(-1, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    hand->SetRectPos(*plug, c.dir);
    // The drag ends 1.8 units from the plug along its axis: Right gives (1, 2, 3 - 1.8) = (1, 2,
    // 1.2). The tolerance absorbs rounding from the rotation.
    EXPECT_LT(glm::distance(hand->tarMovPos, Vec3(1, 2, 3) + 1.8f * c.along), 1e-4f);
    EXPECT_EQ(hand->targetAnmiPos, UIManager::WorldToRect(hand->tarMovPos) + hand->offest);
  }
}

TEST_F(GuideManagerTest, TheHandCyclesAndHidingThenShowingRestartsFromThePress) {
  level->guideCount = 1;
  AddPlug("Plug", 0, Vec3(0.0f));
  RunFor(0.3);
  ASSERT_TRUE(HandShown());
  engine::RectTransform& rect = *engine::RectTransform::Of(hand->GetNode());
  // Replaces the computed target with one 200 units straight up, so the 50-unit check below does
  // not depend on the projection.
  hand->targetAnmiPos = hand->originAnmiPos + Vec2(0.0f, 200.0f);  // a visible drag
  const float placed = hand->GetNode().LocalScale().x;
  RunFor(0.5);
  EXPECT_LT(hand->GetNode().LocalScale().x, placed) << "pressed";
  RunFor(0.4);
  EXPECT_GT(rect.AnchoredPosition().y, hand->originAnmiPos.y + 50.0f) << "dragging";

  guide->SetGuidHandActive(false);
  // Hiding in mid-drag puts the hand back at its start point at once, without a frame.
  EXPECT_EQ(rect.AnchoredPosition(), hand->originAnmiPos);
  guide->SetGuidHandActive(true);
  RunFor(0.3);
  EXPECT_EQ(rect.AnchoredPosition(), hand->originAnmiPos) << "the cycle starts with the press";
  EXPECT_LT(hand->GetNode().LocalScale().x, placed);
  // With the 0.3 s before it this makes 1.7 s, which is 0.2 s into the second cycle, when the hand
  // is pressing and has not begun to drag.
  RunFor(1.4);  // on through a whole cycle of 1.5 s: back at the start point
  EXPECT_NEAR(rect.AnchoredPosition().y, hand->originAnmiPos.y, 1e-3f);
}

}  // namespace
}  // namespace game
