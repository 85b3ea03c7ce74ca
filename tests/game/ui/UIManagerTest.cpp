/*
 * Covers two layers of the panel system. UIManager tests check that panels are registered by class
 * name when the interface root joins the scene, that the first frame hides the ones left open, and
 * that duplicate or absent classes are logged without stopping anything. BaseUIManager tests use
 * one bare panel, with no manager, to check how it gathers the images and texts below it and then
 * scales, colours or tweens them, sparing one by name.
 */
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBossPanel.h"

namespace {

using engine::Vec3;
using uitest::UiTestScene;

// No frame has run yet: registration is complete as soon as the scene is built, so lookups work
// before any Start.
TEST(UIManagerTest, RegistersEveryPanelByItsOwnClassInactiveOnesIncluded) {
  UiTestScene scene;
  EXPECT_EQ(game::UIManager::GetPanel<game::UILevelFail>(), scene.fail);
  EXPECT_EQ(game::UIManager::GetPanel<game::UIChallengeFail>(), scene.challengeFail);
  EXPECT_EQ(game::UIManager::GetPanel<game::UILevelSuccess>(), scene.success);
  EXPECT_EQ(game::UIManager::GetPanel<game::UIChallengeSuccess>(), scene.challengeSuccess);
  // Four end panels and the time bar, in the order their nodes were created. The two challenge
  // panels count although they start inactive.
  ASSERT_EQ(scene.ui->UIList.size(), 5u);  // hierarchy order
  EXPECT_EQ(scene.ui->UIList[0].Get(), scene.success);
  EXPECT_EQ(scene.ui->UIList[4].Get(), scene.timeSlider);

  game::UIManager::ShowPanel<game::UIChallengeFail>();
  EXPECT_TRUE(scene.challengeFail->GetNode().ActiveSelf());
  EXPECT_TRUE(scene.challengeFail->ShowIng);
}

TEST(UIManagerTest, StartHidesTheEndPanelsAndTheTimeBar) {
  UiTestScene scene;
  scene.Frames(1);
  // The casts give the list one element type; these three are the panels the scene builds active,
  // so finding them off shows that Start did it.
  for (const game::BaseUIManager* panel : {static_cast<game::BaseUIManager*>(scene.success),
                                           static_cast<game::BaseUIManager*>(scene.fail),
                                           static_cast<game::BaseUIManager*>(scene.timeSlider)}) {
    SCOPED_TRACE(std::string(panel->TypeName()));
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_FALSE(panel->ShowIng);
  }
}

TEST(UIManagerTest, ASecondPanelOfAClassIsReportedAndTheFirstKept) {
  testsupport::StandardTestEngine engine;
  auto root = engine::Node::CreateDetached("UI");
  root->AddComponent<engine::Canvas>();
  auto* ui = root->AddComponent<game::UIManager>();
  auto* first = root->CreateChild("A")->AddComponent<game::UILevelFail>();
  root->CreateChild("B")->AddComponent<game::UILevelFail>();
  // Placed after the duplicate to show that the clash does not end the registration loop.
  auto* after = root->CreateChild("C")->AddComponent<game::UILevelSuccess>();
  // Opened before the root is added, because the clash is logged during that call.
  engine::LogCapture log;
  engine.GetScene().AddRoot(std::move(root));
  EXPECT_TRUE(log.ContainsFragment("two panels of class UILevelFail"));
  EXPECT_EQ(ui->UIDic.at("UILevelFail").Get(), first);
  EXPECT_EQ(ui->UIDic.at("UILevelSuccess").Get(), after);  // registration goes on
}

TEST(UIManagerTest, AClassWithoutPanelReadsNullWithAnError) {
  UiTestScene scene;
  engine::LogCapture log;
  EXPECT_EQ(game::UIManager::GetPanel<game::UIBossPanel>(), nullptr);
  EXPECT_TRUE(log.ContainsFragment("no UIBossPanel panel under \"UI\""));
  game::UIManager::ShowPanel<game::UIBossPanel>();  // nothing to show, no crash
}

// Panel
//   Icon    Image
//   Label   Text
//   Skip    Image
//   Hidden (inactive)
//     Deep  Image
class BaseUIManagerTest : public ::testing::Test {
 protected:
  // Builds the whole tree detached and adds it last, so the widgets already exist when the panel
  // wakes and collects them.
  BaseUIManagerTest() {
    auto root = engine::Node::CreateDetached("Panel");
    panel = root->AddComponent<game::UILevelFail>();
    icon = root->CreateChild("Icon")->AddComponent<engine::Image>();
    label = root->CreateChild("Label")->AddComponent<engine::Text>();
    skip = root->CreateChild("Skip")->AddComponent<engine::Image>();
    engine::Node* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    deep = hidden->CreateChild("Deep")->AddComponent<engine::Image>();
    engine.GetScene().AddRoot(std::move(root));
  }
  testsupport::StandardTestEngine engine;
  game::UILevelFail* panel = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* label = nullptr;
  engine::Image* skip = nullptr;
  engine::Image* deep = nullptr;
};

TEST_F(BaseUIManagerTest, CollectsWidgetsOfInactiveChildrenToo) {
  // Icon, Skip and Deep in tree order, which puts Deep at index 2; Label goes to the text list
  // instead.
  ASSERT_EQ(panel->imagelist.size(), 3u);
  EXPECT_EQ(panel->imagelist[2].Get(), deep);
  ASSERT_EQ(panel->textlist.size(), 1u);
}

TEST_F(BaseUIManagerTest, ScaleAndColourSkipTheExceptedName) {
  struct Case {
    const char* except;
    bool skipChanged;
  };
  // The name is compared with the widget's node. "Skip" spares that image, while "Nobody" matches
  // nothing and lets it change with the rest.
  for (const Case& c : {Case{"Skip", false}, Case{"Nobody", true}}) {
    SCOPED_TRACE(c.except);
    // Back to scale 1 and white for each row, or the first row's result would satisfy the second
    // row's checks.
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(icon), static_cast<engine::Graphic*>(label),
          static_cast<engine::Graphic*>(skip)}) {
      g->GetNode().SetLocalScale(Vec3(1.0f));
      g->SetColor(engine::Color(1, 1, 1, 1));
    }
    panel->UIToScale(Vec3(2.0f), c.except);
    panel->UIToColor(engine::Color(1, 0, 0, 1), c.except);
    EXPECT_EQ(icon->GetNode().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(label->GetNode().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(label->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(skip->GetNode().LocalScale() == Vec3(2.0f), c.skipChanged);
    EXPECT_EQ(skip->GetColor() == engine::Color(1, 0, 0, 1), c.skipChanged);
  }
}

TEST_F(BaseUIManagerTest, TweensRunOnUnscaledTimeAndCompleteOnce) {
  // With scaled time at a standstill, a tween can only finish if it runs on unscaled time.
  engine.time.SetTimeScale(0.0f);
  int completed = 0;
  panel->UIToScaleTween(Vec3(3.0f), 0.5f, "Skip", [&completed] { ++completed; });
  // 40 frames of 0.02 s are 0.8 s, past the 0.5 s tween, which leaves room for a second completion
  // to be noticed. The callback belongs to the call as a whole, not to each widget.
  for (int i = 0; i < 40; ++i) engine.Frame(0.02);
  EXPECT_EQ(icon->GetNode().LocalScale(), Vec3(3.0f));
  EXPECT_EQ(skip->GetNode().LocalScale(), Vec3(1.0f));
  EXPECT_EQ(completed, 1);
}

}  // namespace
