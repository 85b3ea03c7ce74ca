/*
 * Loads the shipped scene into a test engine and checks the running game: which managers exist,
 * which panels show, whether a press lands on a plug, how the HUD is laid out and how the last
 * move is signalled. The fixture prepares each test by resetting the static game state, loading
 * the content and stepping a few frames before the body runs. Tests then read the game through a
 * JSON snapshot or straight from the scene's nodes. A snapshot does not follow the game, so a test
 * that steps the engine has to take a new one to see the effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameContent.h"
#include "app/headless/GameStateDump.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "game/audio/AudioManager.h"
#include "game/audio/VibratorManager.h"
#include "game/camera/MainCameraController.h"
#include "game/challenge/ChallengeManager.h"
#include "game/coins/CoinManager.h"
#include "game/common/DebugManager.h"
#include "game/common/LPoolManager.h"
#include "game/core/FuncManager.h"
#include "game/flow/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/levels/LevelManager.h"
#include "game/plug/PlugCtrl.h"
#include "game/props/GridManager.h"
#include "game/sdk/StoreReviewManager.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UIManager.h"
#include "support/StandardTestEngine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The engine's screen, the dump and the flip of y in the press test share these two values, so
// they must stay the same for all three.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// The game's own scene on the shipped content, a few frames in: the first
// level is loaded and has started.
class MainSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is static and outlives the fixture, so it is set before the load; a level left
    // running by another test would otherwise leak into this one.
    game::GameManager::gameState = game::GameState::Ready;
    const fs::path content = app::GameContent::ContentFolder("");
    std::string error;
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-loaded
    // scene.
    ASSERT_TRUE(
        app::GameContent::Load(engine_, content, app::GameContent::ScenePath(content, ""), error))
        << error;
    ASSERT_EQ(engine_.GetScene().Name(), "Main") << "the game's scene is the default";
    // Five steps of 1/120 s give about 0.04 s of game time, and the tests count on the level being
    // in play by then.
    for (int i = 0; i < 5; ++i) engine_.Frame(1.0f / 120.0f);
  }
  void TearDown() override { game::GameManager::gameState = game::GameState::Ready; }

  // Static because it runs while engine_ is being initialised, before the fixture object is
  // complete.
  static engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    return config;
  }

  // Builds a fresh object on each call, so the result shows the game at the moment of the call.
  json Dump() {
    json dump = json::object();
    app::GameStateDump::AddTo(dump, kHeight);
    return dump;
  }

  testsupport::StandardTestEngine engine_{Config()};
};

TEST_F(MainSceneTest, HoldsEveryManagerTheGameReaches) {
  // These are EXPECT checks, so one missing manager does not hide the others. The camera below
  // uses ASSERT because it is dereferenced next.
  EXPECT_NE(game::GameManager::Instance(), nullptr);
  EXPECT_NE(game::LevelManager::Instance(), nullptr);
  EXPECT_NE(game::UIManager::Instance(), nullptr);
  EXPECT_NE(game::UILevelPanel::Instance(), nullptr);
  EXPECT_NE(game::CoinManager::Instance(), nullptr);
  EXPECT_NE(game::GuideManager::Instance(), nullptr);
  EXPECT_NE(game::MainCameraController::Instance(), nullptr);
  EXPECT_NE(game::GridManager::Instance(), nullptr);
  EXPECT_NE(game::StoreReviewManager::Instance(), nullptr);
  EXPECT_NE(game::FuncManager::GetManager<game::AudioManager>(), nullptr);
  EXPECT_NE(game::FuncManager::GetManager<game::VibratorManager>(), nullptr);
  EXPECT_NE(game::FuncManager::GetManager<game::DebugManager>(), nullptr);
  EXPECT_NE(game::FuncManager::GetManager<game::LPoolManager>(), nullptr);
  EXPECT_NE(game::FuncManager::GetManager<game::ChallengeManager>(), nullptr);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->orthographic) << "the level framing sizes an orthographic view";
}

TEST_F(MainSceneTest, StartsTheFirstLevelWithItsEndPanelsHidden) {
  const json dump = Dump();
  EXPECT_EQ(dump["gameState"], "Playing");
  EXPECT_EQ(dump["coins"], 0);
  EXPECT_EQ(dump["level"]["type"], "NormaLevel");
  EXPECT_EQ(dump["level"]["num"], 1);
  EXPECT_EQ(dump["level"]["template"], "Level01");
  EXPECT_EQ(dump["level"]["title"], "Level 01");
  // The rainbow panel is the one row expected to show; the other rows must exist in the dump yet
  // be inactive.
  const struct {
    const char* panel;
    bool shown;
  } panels[] = {
      {"UILevelSuccess", false},    {"UILevelFail", false},    {"UIChallengeSuccess", false},
      {"UIChallengeFail", false},   {"UIBossPanel", false},    {"UIRainBowPanel", true},
      {"UILevelTimeSlider", false}, {"ChallengePanel", false},
  };
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel);
    // The dump is const, and nlohmann's operator[] must not be given a missing key on a const
    // object, so presence is settled before the lookups.
    ASSERT_TRUE(dump["panels"].contains(p.panel)) << dump["panels"].dump();
    EXPECT_EQ(dump["panels"][p.panel]["active"], p.shown);
    EXPECT_EQ(dump["panels"][p.panel]["path"], std::string("UI/") + p.panel);
  }
  EXPECT_EQ(dump["hud"]["restart"]["active"], true);
  EXPECT_EQ(dump["hud"]["setting"]["active"], true);
  EXPECT_EQ(dump["hud"]["exit"]["active"], false);
  EXPECT_EQ(dump["hud"]["skip"]["active"], false) << "the skip prop waits for the tips time";
}

TEST_F(MainSceneTest, PlugScreenPointsAreWherePressesReachThePlug) {
  // A copy taken before the press. It supplies the coordinates, while the result of the press is
  // read from a second dump.
  const json plugs = Dump()["plugs"];
  ASSERT_FALSE(plugs.empty());
  for (const json& plug : plugs) {
    SCOPED_TRACE(plug["path"].get<std::string>());
    // Indexing by number needs an array; anything else would throw instead of failing with the
    // plug's details.
    ASSERT_TRUE(plug["screen"].is_array()) << plug.dump();
    const float x = plug["screen"][0];
    const float y = plug["screen"][1];
    EXPECT_TRUE(x > 0 && x < kWidth && y > 0 && y < kHeight) << "on screen: " << plug.dump();
    EXPECT_EQ(plug["plugState"], "Off");
    // The baseline for the press: the flag must be false here for the final check to prove that
    // the click changed it.
    EXPECT_EQ(plug["mouseDown"], false);
  }
  // The dump's pixels count from the top; the engine's from the bottom.
  const float x = plugs[0]["screen"][0];
  // Only y is flipped: a dump value of 1500 becomes 1920 - 1500 = 420 for the engine.
  const float y = plugs[0]["screen"][1];
  engine_.input.SetPointerPosition(engine::Vec2(x, static_cast<float>(kHeight) - y));
  // The pointer is already in place when the button goes down, and a frame has to run before the
  // result is read. The button stays held, since the check is for a plug being pressed.
  engine_.input.SetMouseButtonState(0, true);
  engine_.Frame(1.0f / 120.0f);
  EXPECT_EQ(Dump()["plugs"][0]["mouseDown"], true) << "the press reached the plug";
}

// Pictures that only decorate the HUD, the guide and the coin flight must let
// presses through to the plugs; only buttons and the modal panels take them.
TEST_F(MainSceneTest, OnlyButtonsAndModalPanelsCatchPresses) {
  const engine::Node* ui = engine_.GetScene().Find("UI");
  ASSERT_NE(ui, nullptr);
  // Layers that lie over the level. Modal panels are left out on purpose, since they may take
  // presses.
  const char* overLevel[] = {"UI/UILevelPanel", "UI/Guide", "UI/UIRainBowPanel",
                             "UI/CoinTweenPanel", "UI/UILevelTimeSlider"};
  for (const char* path : overLevel) {
    const engine::Node* layer = engine_.GetScene().Find(path);
    ASSERT_NE(layer, nullptr) << path;
    for (const engine::Image* image : layer->GetComponentsInChildren<engine::Image>(true)) {
      const engine::Node& node = image->GetNode();
      // The button must sit on the image's own node. A picture that is merely a child of a button
      // is still held to the rule.
      if (node.GetComponent<engine::Button>()) continue;
      EXPECT_FALSE(image->raycastTarget) << node.Path() << " would catch presses meant for plugs";
    }
  }
}

// A number beside a coin (prices, rewards, the balance) starts right of the
// coin and runs away from it, whatever its length: the coin never covers it.
TEST_F(MainSceneTest, NumbersBesideCoinsStartRightOfTheCoin) {
  const engine::Node* ui = engine_.GetScene().Find("UI");
  ASSERT_NE(ui, nullptr);
  // Counts the comparisons made, so the test cannot pass merely because no coin or label was
  // found.
  int pairs = 0;
  for (const engine::Image* image : ui->GetComponentsInChildren<engine::Image>(true)) {
    // The null check comes first, as an image may have no sprite to ask for its name.
    if (!image->sprite || image->sprite->name != "Coin") continue;
    const engine::Node* parent = image->GetNode().Parent();
    const auto* iconRect = engine::RectTransform::Of(image->GetNode());
    ASSERT_NE(iconRect, nullptr);
    // Both rectangles are converted to screen space, so they can be compared whatever their
    // anchors are.
    const engine::Rect icon = engine::UiSpace::RectToScreen(*iconRect);
    for (const auto& sibling : parent->Children()) {
      const engine::Text* label = sibling->GetComponent<engine::Text>();
      if (!label) continue;
      const engine::Rect text = engine::UiSpace::RectToScreen(*engine::RectTransform::Of(*sibling));
      // Only a label in the coin's row stands beside it (a title above does not).
      if (text.y >= icon.y + icon.height || text.y + text.height <= icon.y) continue;
      // Reached only when the vertical spans overlap. For a coin from y 100 to 150, a label from
      // 140 to 170 counts, but one starting at 150 only touches it and is skipped.
      SCOPED_TRACE(sibling->Path());
      ++pairs;
      // Left alignment and the position of the box are both needed: the first pins where the
      // digits start inside the box, the second keeps that start clear of the coin.
      const auto a = label->alignment;
      EXPECT_TRUE(a == engine::TextAnchor::UpperLeft || a == engine::TextAnchor::MiddleLeft ||
                  a == engine::TextAnchor::LowerLeft)
          << "a centred number grows over the coin";
      EXPECT_GE(text.x, icon.x + icon.width) << "the number's box starts under the coin";
    }
  }
  // The balance, the skip price, the end panels' rewards and the challenge tiles.
  EXPECT_GE(pairs, 10);
}

// The move bar turns red and beats while one move is left, and is itself again after.
TEST_F(MainSceneTest, TheMoveBarWarnsAtTheLastMove) {
  game::UILevelPanel* hud = game::UILevelPanel::Instance();
  ASSERT_NE(hud, nullptr);
  engine::Node* bar = engine_.GetScene().Find("UI/UILevelPanel/StepBar");
  ASSERT_NE(bar, nullptr);
  const engine::Image* image = bar->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  // Kept by value, so it still holds the resting colour after the image turns red.
  const engine::Color calm = image->GetColor();
  // The warning is switched directly, without playing the level down to its last move.
  hud->WarnLastMove(true);
  EXPECT_GT(image->GetColor().r - image->GetColor().g, 0.4f) << "red while one move is left";
  float largest = 0.0f;
  // Half a second of frames. The peak is tracked because the beat may be at any point of its swing
  // when the loop ends.
  for (int i = 0; i < 60; ++i) {
    engine_.Frame(1.0f / 120.0f);
    largest = std::max(largest, bar->LocalScale().x);
  }
  EXPECT_GT(largest, 1.05f) << "the bar beats";
  // No frame runs between this call and the checks, so the call itself must restore both colour
  // and scale.
  hud->WarnLastMove(false);
  EXPECT_EQ(image->GetColor(), calm);
  EXPECT_NEAR(bar->LocalScale().x, 1.0f, 1e-4f) << "a cleared warning leaves the bar at rest";
}

}  // namespace
