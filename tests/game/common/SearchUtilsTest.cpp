/*
 * Checks the colour, node search and delay helpers of SearchUtils against a test engine. Colour
 * and search calls take effect at once and are read back straight after. The delay helpers return
 * routines that advance under an owning component, so those tests start them on an Owner and then
 * step frames past the delay.
 */
#include "game/common/SearchUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/RoutineRunner.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Color;
using engine::Engine;
using engine::Material;

class Owner : public engine::Component {
  COMPONENT_TYPE(Owner)
};

TEST(SearchUtilsColorTest, EmptyListLogsAndEveryListedMaterialGetsTheColour) {
  testsupport::StandardTestEngine engine;
  engine::LogCapture log;
  SearchUtils::ChangeMatsColor({}, Color(1, 0, 0, 1));
  EXPECT_TRUE(log.Contains("The Materials is Null!!!", engine::LogLevel::Error));

  Material a;
  Material b;
  Material untouched;
  // The null entry sits between two real ones, so the checks below show that it is skipped without
  // a log line and does not stop the loop before b.
  std::vector<Material*> mats = {&a, nullptr, &b};
  log.Clear();
  SearchUtils::ChangeMatsColor(mats, Color(0, 1, 0, 0.5f));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(a.GetColor("_BaseColor"), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(b.GetColor("_BaseColor"), Color(0, 1, 0, 0.5f));
  // Must be read before the ChangeMatColor call below, which gives this material a colour too.
  EXPECT_FALSE(untouched.HasColor("_BaseColor"));
  SearchUtils::ChangeMatColor(untouched, Color(0, 0, 1, 1));
  EXPECT_EQ(untouched.GetColor(), Color(0, 0, 1, 1));
}

// The audio manager looks its source parents up by name; they carry no
// component of their own, so the search must hand back the node.
TEST(SearchUtilsNodeSearchTest, NodeFormFindsPlainNodesByNameAsTheComponentFormDoes) {
  Engine engine;
  engine::Node* root = engine.GetScene().CreateRoot("FuncManager");
  // Hidden comes before Audio in the hierarchy. The default search passes over its child because
  // the parent is inactive; with true as the last argument inactive nodes count and this earlier
  // match wins.
  engine::Node* hidden = root->CreateChild("Hidden");
  engine::Node* hiddenBgm = hidden->CreateChild("BgmAudioSource");
  engine::Node* bgm = root->CreateChild("Audio")->CreateChild("BgmAudioSource");
  hidden->SetActive(false);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<engine::Node>(*root, "BgmAudioSource"), bgm);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<engine::Node>(*root, "BgmAudioSource", true), hiddenBgm);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<engine::Node>(*root, "EffectAudioSource"), nullptr);
  EXPECT_EQ(SearchUtils::LFirstOrDefault<Owner>(*root, "BgmAudioSource"), nullptr)
      << "the component form still wants the component";
}

class SearchUtilsRoutineTest : public ::testing::Test {
 protected:
  void Run(double seconds) {
    // The 1e-9 margin absorbs rounding in the summed steps: Run(0.4) gives eight frames, where a
    // sum just short of 0.4 would add a ninth.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) engine.Frame(0.05);
  }

  // Declared before owner, whose initialiser uses it; members are initialised in declaration
  // order.
  testsupport::StandardTestEngine engine;
  Owner* owner = engine.GetScene().CreateRoot("Owner")->AddComponent<Owner>();
};

TEST_F(SearchUtilsRoutineTest, DelayFuncCallsOnceAfterItsDelay) {
  int calls = 0;
  engine::StartRoutine(*owner, SearchUtils::DelayFunc(0.5f, [&calls] { ++calls; }));
  engine::StartRoutine(*owner, SearchUtils::DelayFunc(0.1f, nullptr));  // no callback: fine
  Run(0.4);
  EXPECT_EQ(calls, 0);
  Run(0.2);
  EXPECT_EQ(calls, 1);
  Run(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(SearchUtilsRoutineTest, DelayFuncStopsWithItsOwner) {
  int calls = 0;
  Owner* hidden = engine.GetScene().CreateRoot("Hidden")->AddComponent<Owner>();
  engine::StartRoutine(*owner, SearchUtils::DelayFunc(0.3f, [&calls] { ++calls; }));
  engine::StartRoutine(*hidden, SearchUtils::DelayFunc(0.3f, [&calls] { ++calls; }));
  // Both delays are under way but unfinished here, at 0.1 of 0.3 seconds. The shared counter stays
  // at zero only if destroying and deactivating both stop the routine.
  Run(0.1);
  engine::Destroy(&owner->GetNode());
  hidden->GetNode().SetActive(false);
  Run(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(SearchUtilsRoutineTest, DelayHideHidesTheSystemsNodeAfterItsDuration) {
  engine::Node* sparkNode = engine.GetScene().CreateRoot("Spark");
  auto* spark = sparkNode->AddComponent<engine::ParticleSystem>();
  spark->main.duration = 0.3f;
  engine::StartRoutine(*owner, SearchUtils::DelayHide(*spark));
  Run(0.2);
  EXPECT_TRUE(sparkNode->ActiveSelf());
  Run(0.2);
  EXPECT_FALSE(sparkNode->ActiveSelf());
}

}  // namespace
}  // namespace game
