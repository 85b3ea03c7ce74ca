/*
 * Runs the countdown bar through simulated time and checks the face it displays, what happens at
 * zero and the remaining time that level results read from it. Show refills the bar, frames drain
 * it, and LevelEndInfo can query it while it is hidden or before it has ever been awake. The tests
 * lean on the default total of 100 s, so elapsed seconds convert directly to percent.
 */
#include "game/ui/UILevelTimeSlider.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using game::GameState;
using uitest::Heard;
using uitest::UiTestScene;

class UILevelTimeSliderTest : public ::testing::Test {
 protected:
  UILevelTimeSliderTest() { scene.Frames(1); }
  // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not lose
  // one; 2.0 s gives 20 frames of 0.1 s.
  void Seconds(double seconds) { scene.Frames(static_cast<int>(seconds / 0.1 + 0.5), 0.1); }
  // Returns the index of the single active face, -1 when none is active and -2 when several are,
  // so an overlap cannot pass for a valid face.
  int ShownFace() const {
    int shown = -1;
    for (std::size_t i = 0; i < scene.faces.size(); ++i)
      if (scene.faces[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  UiTestScene scene;
};

// Samples just either side of each limit: 71% left after 29 s, 69% after 31 s, 31% after 69 s and
// 29% after 71 s. The last step reaches 101 s, past the end, where the value must stop at zero.
TEST_F(UILevelTimeSliderTest, FacesChangeAtSeventyAndThirtyPercentAndTimeOutFails) {
  Heard<game::LevelState> states;
  scene.timeSlider->Show();
  EXPECT_EQ(ShownFace(), -1);  // none until the first frame
  Seconds(29.0);
  EXPECT_EQ(ShownFace(), 0);
  Seconds(2.0);
  EXPECT_EQ(ShownFace(), 1);
  Seconds(38.0);
  EXPECT_EQ(ShownFace(), 1);
  Seconds(2.0);
  EXPECT_EQ(ShownFace(), 2);
  EXPECT_EQ(states.count, 0);
  Seconds(30.0);
  EXPECT_EQ(game::GameManager::gameState, GameState::Fail);
  ASSERT_EQ(states.count, 1);
  EXPECT_EQ(states.last->msg.value_or(""), "Time Out!");
  EXPECT_FALSE(scene.timeSlider->GetNode().ActiveSelf());
  EXPECT_EQ(scene.timeSlider->currentValue, 0.0f);
}

TEST_F(UILevelTimeSliderTest, TimeRunningOutAfterTheLevelWasDecidedOnlyHides) {
  // Decided before the bar runs out, so the time-out must neither overwrite the state nor send a
  // LevelState.
  game::GameManager::gameState = GameState::Completed;
  Heard<game::LevelState> states;
  scene.timeSlider->totalValue = 1.0f;
  scene.timeSlider->Show();
  Seconds(2.0);
  EXPECT_EQ(states.count, 0);
  EXPECT_EQ(game::GameManager::gameState, GameState::Completed);
  EXPECT_FALSE(scene.timeSlider->GetNode().ActiveSelf());
}

TEST_F(UILevelTimeSliderTest, ShownAgainItStartsFullAndResultsReadItsTime) {
  scene.timeSlider->Show();
  Seconds(80.0);
  scene.timeSlider->Hide();
  EXPECT_NEAR(game::LevelEndInfo::CurrentRemainTime(), 20.0f, 0.01f);
  scene.timeSlider->Show();
  EXPECT_EQ(scene.timeSlider->currentValue, 100.0f);
  EXPECT_EQ(ShownFace(), -1);
  EXPECT_EQ(scene.timeSlider->timeSlider->NormalizedValue(), 1.0f);
  // None of the arguments is 100, so remainTime must come from the bar, which the second Show has
  // just refilled.
  game::LevelEndInfo info(game::LevelType::NormaLevel, 1, true, 0, -5.0f, 0, 1.0f, 0);
  EXPECT_EQ(info.remainTime, 100.0f);
}

TEST(UILevelTimeSliderProviderTest, ANeverShownBarReportsItsFullTime) {
  testsupport::StandardTestEngine engine;
  auto root = engine::Node::CreateDetached("UI");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<game::UIManager>();
  engine::Node* bar = root->CreateChild("TimeSlider");
  // Turned off before the tree joins the scene, so the slider never wakes; its time must be
  // readable without Awake having run.
  bar->SetActive(false);
  auto* slider = bar->AddComponent<game::UILevelTimeSlider>();
  slider->totalValue = 45.0f;
  engine.GetScene().AddRoot(std::move(root));
  EXPECT_FALSE(slider->IsAwake());
  EXPECT_EQ(game::LevelEndInfo::CurrentRemainTime(), 45.0f);
}

}  // namespace

namespace {

TEST(UILevelTimeSliderFacesTest, FewerThanThreeFacesAreSkippedAndTheCountdownRunsOn) {
  for (std::size_t faceCount : {0u, 1u, 2u}) {
    SCOPED_TRACE(faceCount);
    uitest::UiTestScene scene;
    scene.timeSlider->emojis.resize(faceCount);
    scene.Frames(1);
    uitest::Heard<game::LevelState> states;
    scene.timeSlider->Show();
    // 1010 frames of 0.1 s are 101 s, just past the 100 s total. The face index still advances to
    // 3 when the list has no entry for it.
    for (int i = 0; i < 1010; ++i) scene.engine.Frame(0.1);
    EXPECT_EQ(scene.timeSlider->emojiIndex, 3);
    EXPECT_EQ(states.count, 1);
    EXPECT_FALSE(scene.timeSlider->GetNode().ActiveSelf());
  }
}

}  // namespace
