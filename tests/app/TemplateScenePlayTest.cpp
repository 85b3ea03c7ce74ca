// The template's demo scene played on the shipped content: by a seeded random
// player (presses, drags, button clicks, keys) for a long run, which must never
// leave the player without a button to press for long; from its first frames,
// when the character must be in view; and with its upgrade package missing,
// when the buy buttons must say why they take no presses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/flow/GameManager.h"
#include "support/StandardTestEngine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kInterface = "ScreenUIManager";

engine::EngineConfig Config() {
  engine::EngineConfig config;
  config.screenWidth = kWidth;
  config.screenHeight = kHeight;
  return config;
}

void LoadTemplate(engine::Engine& engine, const fs::path& content) {
  std::string error;
  ASSERT_TRUE(app::GameContent::Load(engine, content, content / "scenes" / "template.json", error))
      << error;
}

class TemplateScenePlayTest : public ::testing::Test {
 protected:
  void SetUp() override { game::GameManager::gameState = game::GameState::Ready; }
  void TearDown() override { game::GameManager::gameState = game::GameState::Ready; }

  // The buttons a press would click now.
  std::vector<engine::Button*> Pressable() {
    std::vector<engine::Button*> out;
    const engine::Node* root = engine_.GetScene().Find(kInterface);
    if (!root) return out;
    for (engine::Button* button : engine::UiQuery::Buttons(*root))
      if (engine::UiQuery::WhyNotClickable(*button).empty()) out.push_back(button);
    return out;
  }

  testsupport::StandardTestEngine engine_{Config()};
};

TEST_F(TemplateScenePlayTest, RandomPlayNeverCoversEveryButtonForTenSeconds) {
  LoadTemplate(engine_, app::GameContent::ContentFolder(""));
  if (HasFatalFailure()) return;
  for (int i = 0; i < 3; ++i) engine_.Frame(kDt);
  ASSERT_FALSE(Pressable().empty()) << "the scene starts with buttons to press";
  // A long run of the scene's own information lines says nothing this test needs.
  engine_.log.SetEnabled(false);

  constexpr long kFrames = 100000;
  constexpr float kLongestCovered = 10.0f;
  // The buttons are looked at twice a second of play.
  constexpr long kCheckEvery = 30;
  const std::array keys{engine::KeyCode::Escape, engine::KeyCode::Space,  engine::KeyCode::A,
                        engine::KeyCode::Q,      engine::KeyCode::Return, engine::KeyCode::H,
                        engine::KeyCode::J,      engine::KeyCode::K,      engine::KeyCode::U};
  std::mt19937 random(20270102u);
  const auto chance = [&](double p) {
    return std::uniform_real_distribution<double>(0, 1)(random) < p;
  };
  const auto anywhere = [&] {
    return engine::Vec2(std::uniform_real_distribution<float>(0.0f, kWidth)(random),
                        std::uniform_real_distribution<float>(0.0f, kHeight)(random));
  };

  engine::Input& input = engine_.input;
  std::vector<engine::Button*> pressable = Pressable();
  bool holding = false;
  engine::Vec2 pointer(kWidth * 0.5f, kHeight * 0.5f);
  float covered = 0.0f, longest = 0.0f;
  std::string coveredBy;
  std::vector<engine::KeyCode> held;
  for (long frame = 0; frame < kFrames; ++frame) {
    for (engine::KeyCode key : held) input.SetKeyState(key, false);
    held.clear();
    if (holding) {
      // A drag wanders about like a thumb, and ends now and then.
      pointer += engine::Vec2(std::normal_distribution<float>(0.0f, 6.0f)(random),
                              std::normal_distribution<float>(0.0f, 6.0f)(random));
      input.SetPointerPosition(pointer);
      if (chance(0.02)) {
        input.SetMouseButtonState(0, false);
        holding = false;
      }
    } else if (!pressable.empty() && chance(0.01)) {
      // A click on one of the buttons that can be pressed: down for a frame, then up.
      engine::Button* button = pressable[random() % pressable.size()];
      input.SetPointerPosition(engine::UiQuery::ButtonScreenCenter(*button));
      input.SetMouseButtonState(0, true);
      engine_.Frame(kDt);
      input.SetMouseButtonState(0, false);
    } else if (chance(0.01)) {
      pointer = anywhere();
      input.SetPointerPosition(pointer);
      input.SetMouseButtonState(0, true);
      holding = true;
    }
    if (chance(0.004)) {
      const engine::KeyCode key = keys[random() % keys.size()];
      input.SetKeyState(key, true);
      held.push_back(key);
    }
    engine_.Frame(kDt);

    if (frame % kCheckEvery != 0) continue;
    pressable = Pressable();
    if (!pressable.empty()) {
      covered = 0.0f;
      continue;
    }
    // Game time: a frozen game (Space) waits for its player, not for a panel.
    covered += static_cast<float>(kCheckEvery) * kDt * engine_.time.TimeScale();
    if (covered > longest) {
      longest = covered;
      const engine::Node* root = engine_.GetScene().Find(kInterface);
      const std::vector<engine::Button*> all =
          root ? engine::UiQuery::Buttons(*root) : std::vector<engine::Button*>{};
      coveredBy = all.empty() ? "no button active"
                              : all.front()->GetNode().Path() + ": " +
                                    engine::UiQuery::WhyNotClickable(*all.front());
    }
    ASSERT_LE(longest, kLongestCovered) << "frame " << frame << ", " << coveredBy;
  }
}

TEST_F(TemplateScenePlayTest, TheCharacterIsOnScreenFromTheFirstFrame) {
  // The first start glances at the first zone; the glance keeps the character in view.
  LoadTemplate(engine_, app::GameContent::ContentFolder(""));
  if (HasFatalFailure()) return;
  const engine::Node* player = engine_.GetScene().Find("Player/Body");
  ASSERT_NE(player, nullptr);
  for (int frame = 1; frame <= 120; ++frame) {
    engine_.Frame(kDt);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 at = camera->WorldToScreenPoint(player->Position());
    ASSERT_TRUE(at.z > 0.0f && at.x > 0.0f && at.x < kWidth && at.y > 0.0f && at.y < kHeight)
        << "frame " << frame << ": the character at " << at.x << "," << at.y;
  }
}

TEST_F(TemplateScenePlayTest, BuyButtonsWithoutTheUpgradePackageSayWhyTheyAreOff) {
  // The shipped content less the package that holds the upgrade tables.
  const fs::path shipped = app::GameContent::ContentFolder("");
  const fs::path content =
      fs::temp_directory_path() / ("plugs-no-package-" + std::to_string(::getpid()));
  fs::remove_all(content);
  fs::copy(shipped, content, fs::copy_options::recursive);
  fs::remove_all(content / "packages" / "_data");
  LoadTemplate(engine_, content);
  if (!HasFatalFailure()) {
    for (int i = 0; i < 5; ++i) engine_.Frame(kDt);
    for (const char* track : {"SpeedUpgrade", "CapacityUpgrade", "IncomeUpgrade"}) {
      SCOPED_TRACE(track);
      const std::string at = std::string(kInterface) + "/UpgradePanel/Window/" + track;
      const engine::Node* btn = engine_.GetScene().Find(at + "/Btn");
      const engine::Node* price = engine_.GetScene().Find(at + "/NeedMoney");
      ASSERT_TRUE(btn && price);
      ASSERT_NE(btn->GetComponent<engine::Button>(), nullptr);
      EXPECT_FALSE(btn->GetComponent<engine::Button>()->Interactable());
      EXPECT_TRUE(price->ActiveInHierarchy());
      ASSERT_NE(price->GetComponent<engine::Text>(), nullptr);
      EXPECT_EQ(price->GetComponent<engine::Text>()->text, "Not available");
    }
  }
  fs::remove_all(content);
}

}  // namespace
