/*
 * Checks the star reward panel and the full-screen transition in a real UiTestScene, driving time
 * by hand with Frames. The star tests first assemble a row with Build, then ask the panel for
 * stars and watch colours, bursts and the reward as the frames pass. The transition tests read the
 * effect's factor and, through the render service, what the last frame drew. Timings are frame
 * counts times 0.02 s, so changing a duration in the panels means changing the counts here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/TransitionEffect.h"
#include "game/demo/NextLevelPanel.h"
#include "game/ui/Star.h"
#include "game/demo/TransitionPanel.h"

namespace {

const engine::Color kDimmed{0.8f, 0.8f, 0.8f, 0.5f};
const engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};

/// The star reward panel under the interface root, with a star row whose
/// stars carry bursts where `withBurst` says so.
class StarPanelTest : public ::testing::Test {
 protected:
  // Call once, before anything else in a test: `star` and `panel` are null until then, and a
  // second call would append to `images` and `bursts`.
  void Build(const std::vector<bool>& withBurst) {
    engine::Node& root = scene.ui->GetNode();
    engine::Node* node = root.CreateChild("NextLevelPanel");
    engine::Node* row = node->CreateChild("Stars");
    // This picture is no star: if Star counted it, a row of three would report four stars.
    row->AddComponent<engine::Image>();  // the row's background
    for (std::size_t i = 0; i < withBurst.size(); ++i) {
      engine::Node* starNode = row->CreateChild("Star" + std::to_string(i));
      images.push_back(starNode->AddComponent<engine::Image>());
      engine::ParticleSystem* burst = nullptr;
      if (withBurst[i]) {
        burst = starNode->CreateChild("Burst")->AddComponent<engine::ParticleSystem>();
        // A burst must be idle to begin with, so that IsPlaying later means the panel started it.
        burst->main.playOnAwake = false;
        burst->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
      }
      // A star without a burst still gets a null entry, which keeps `bursts` and `images` on the
      // same index.
      bursts.push_back(burst);
    }
    // Star is added after its children because no test fills its lists: it gathers the stars and
    // bursts from the row itself.
    star = row->AddComponent<game::Star>();
    panel = node->AddComponent<game::NextLevelPanel>();
    panel->m_Star = star;
    panel->nextLevelBtn = uitest::AddButton(*node, "NextBtn");
    panel->earnMoneyText = uitest::AddText(*node, "Money");
    scene.Frames(1);
  }
  // The comparison is exact, so a star still partly dimmed does not count as lit.
  bool Lit(std::size_t i) const { return images[i]->GetColor() == kLit; }

  uitest::UiTestScene scene;
  std::vector<engine::Image*> images;
  std::vector<engine::ParticleSystem*> bursts;
  game::Star* star = nullptr;
  game::NextLevelPanel* panel = nullptr;
};

TEST_F(StarPanelTest, StarsLightOneByOneAfterTheirBurstsAndTheRewardFitsTheStars) {
  Build({true, true, true});
  ASSERT_EQ(star->stars.size(), 3u);
  for (engine::Image* image : images) EXPECT_EQ(image->GetColor(), kDimmed);
  panel->ShowStar(3);
  // Each star pays 30 to 49 coins, so three pay from 3 * 30 = 90 to 3 * 49 = 147.
  EXPECT_GE(panel->earnMoney, 90);
  EXPECT_LE(panel->earnMoney, 147);
  EXPECT_EQ(panel->earnMoneyText->text, std::to_string(panel->earnMoney));
  EXPECT_TRUE(bursts[0]->IsPlaying());
  EXPECT_FALSE(bursts[1]->IsPlaying());
  scene.Frames(34, 0.02);  // 0.68 s
  EXPECT_FALSE(Lit(0));
  // The first star is dim at 0.68 s and lit by 36 * 0.02 = 0.72 s, so a star takes about 0.7 s,
  // and the next burst starts as it lights.
  scene.Frames(2, 0.02);
  EXPECT_TRUE(Lit(0));
  EXPECT_TRUE(bursts[1]->IsPlaying());
  EXPECT_FALSE(Lit(1));
  scene.Frames(80, 0.02);
  EXPECT_TRUE(Lit(1));
  EXPECT_TRUE(Lit(2));

  panel->LHide();
  for (engine::Image* image : images) EXPECT_EQ(image->GetColor(), kDimmed);
}

TEST_F(StarPanelTest, OneStarPaysEveryWholeNumberFrom30To49BothEndsIncluded) {
  Build({true});
  std::set<int> paid;
  // With 20 equally likely amounts, 2000 draws leave practically no chance of missing one. No
  // frame runs in between, so the reward has to be set within ShowStar.
  for (int i = 0; i < 2000; ++i) {
    panel->ShowStar(1);
    paid.insert(panel->earnMoney);
  }
  std::set<int> expected;
  for (int coins = 30; coins <= 49; ++coins) expected.insert(coins);
  EXPECT_EQ(paid, expected);
}

TEST_F(StarPanelTest, MoreStarsThanTheRowHoldsLightTheRowAndPayOnlyForIt) {
  Build({true, true});
  panel->ShowStar(5);
  // Two stars pay 60 to 98; paying for the five asked for would give at least 150.
  EXPECT_GE(panel->earnMoney, 60);
  EXPECT_LE(panel->earnMoney, 98);
  scene.Frames(200, 0.02);
  EXPECT_TRUE(Lit(0));
  EXPECT_TRUE(Lit(1));
}

TEST_F(StarPanelTest, AStarWithoutABurstStillLightsAndItsNeighbourKeepsItsOwnBurst) {
  Build({true, false, true});
  ASSERT_EQ(star->starParts.size(), 3u);
  // The missing burst keeps an empty slot; without it the third star's burst would move to index 1
  // and play for the wrong star.
  EXPECT_FALSE(star->starParts[1]);
  EXPECT_EQ(star->starParts[2].Get(), bursts[2]);
  panel->ShowStar(3);
  scene.Frames(72, 0.02);  // two stars' time
  EXPECT_TRUE(Lit(1));
  EXPECT_TRUE(bursts[2]->IsPlaying());
  scene.Frames(40, 0.02);
  EXPECT_TRUE(Lit(2));
}

TEST_F(StarPanelTest, TheButtonPaysTheRewardAndStaysOffUntilShownAgain) {
  Build({true});
  // The check leaves the wallet at zero, so the balance read at the end is the reward alone.
  ASSERT_TRUE(scene.WalletKeepsBalance());
  panel->LShow();
  panel->ShowStar(1);
  const int reward = panel->earnMoney;
  panel->nextLevelBtn->onClick.Invoke();
  EXPECT_FALSE(panel->nextLevelBtn->Interactable());
  scene.Frames(150, 0.02);
  EXPECT_EQ(scene.wallet->Coin(), static_cast<float>(reward));
  panel->LShow();
  EXPECT_TRUE(panel->nextLevelBtn->Interactable());
}

class TransitionPanelTest : public ::testing::Test {
 protected:
  TransitionPanelTest() {
    engine::Node* node = scene.ui->GetNode().CreateChild("Transition");
    effect = node->AddComponent<engine::TransitionEffect>();
    // A leftover non-zero factor, to show that the panel resets it to 0 when it starts.
    effect->factor = 0.7f;
    panel = node->AddComponent<game::TransitionPanel>();
    scene.Frames(1);
  }
  const engine::RenderFrame& Frame() const {
    return scene.engine.Service<engine::RenderService>().LastFrame();
  }
  uitest::UiTestScene scene;
  engine::TransitionEffect* effect = nullptr;
  game::TransitionPanel* panel = nullptr;
};

TEST_F(TransitionPanelTest, ShowCoversTheScreenAndHideClearsItEachCallingBack) {
  EXPECT_EQ(panel->transitionEffect.Get(), effect);
  EXPECT_EQ(effect->factor, 0.0f);
  EXPECT_TRUE(Frame().screenEffects.empty());
  int shown = 0;
  int hidden = 0;
  panel->Show(0.5f, [&] { ++shown; });
  scene.Frames(10, 0.02);
  EXPECT_GT(effect->factor, 0.5f);  // eases out: past half way at 40 %
  EXPECT_LT(effect->factor, 1.0f);
  ASSERT_EQ(Frame().screenEffects.size(), 1u);
  EXPECT_EQ(Frame().screenEffects[0].factor, effect->factor);
  // That makes 30 frames, 0.6 s, which is past the 0.5 s duration; the callback must have run
  // exactly once.
  scene.Frames(20, 0.02);
  EXPECT_EQ(effect->factor, 1.0f);
  EXPECT_EQ(shown, 1);

  panel->Hide(0.5f, [&] { ++hidden; });
  scene.Frames(10, 0.02);
  EXPECT_GT(effect->factor, 0.5f);  // eases in: little gone at 40 %
  scene.Frames(20, 0.02);
  EXPECT_EQ(effect->factor, 0.0f);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(Frame().screenEffects.empty());
}

TEST_F(TransitionPanelTest, AHideDuringAShowTakesOverFromWhereTheEffectStands) {
  int shown = 0;
  panel->Show(1.0f, [&] { ++shown; });
  scene.Frames(10, 0.02);
  const float reached = effect->factor;
  panel->Hide(1.0f, nullptr);
  scene.Frames(1, 0.02);
  EXPECT_LE(effect->factor, reached);
  // By now 1.42 s have passed since Show, longer than its 1 s, so a count of 0 means that the
  // interrupted show dropped its callback rather than delayed it.
  scene.Frames(60, 0.02);
  EXPECT_EQ(effect->factor, 0.0f);
  EXPECT_EQ(shown, 0);
}

}  // namespace
