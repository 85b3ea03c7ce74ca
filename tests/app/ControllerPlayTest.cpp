// The game played with a controller alone: SDL's controller events, pushed on
// SDL's queue and drained by the window's event pump, drive the game's own
// scene. Level 1 is won with the D-pad, the stick and A; B and Start work the
// panels; a controller plugged in while the game runs (SDL's virtual joystick)
// is opened and its buttons play, and unplugging it lets go of what it held.
// Escape on the bare board asks whether to quit, in a window only.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/GameContent.h"
#include "app/platform/EventPump.h"
#include "engine/core/Node.h"
#include "game/cursor/BoardCursor.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/plug/PlugCtrl.h"
#include "game/ui/QuitConfirm.h"
#include "game/ui/SettingBtn.h"
#include "game/ui/UIManager.h"
#include "support/PumpedMainSceneTest.h"

namespace {

class ControllerPlayTest : public testsupport::PumpedMainSceneTest {
 protected:
  // A button pressed for one frame and let go.
  void Press(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = SDL_PRESSED;
    Push(e);
    Run(kFrame);
    e.type = SDL_CONTROLLERBUTTONUP;
    e.cbutton.state = SDL_RELEASED;
    Push(e);
    Run(kFrame);
  }
  // The left stick pushed to `value` on `axis` for a frame, then back to the middle.
  void Stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    Push(e);
    Run(kFrame);
    e.caxis.value = 0;
    Push(e);
    Run(kFrame);
  }
  static std::string SelectedPath() {
    const game::BoardCursor* cursor = game::BoardCursor::Instance();
    const engine::Component* selected = cursor ? cursor->Selected() : nullptr;
    return selected ? selected->GetNode().Path() : "";
  }
  static bool SettingsOpen() {
    const game::SettingBtn* settings = game::UIManager::GetPanel<game::SettingBtn>();
    return settings && settings->Panel && settings->Panel->ActiveInHierarchy();
  }
};

TEST_F(ControllerPlayTest, LevelOneIsWonWithTheControllerAloneInItsOneMove) {
  const game::LevelManager* levels = game::LevelManager::Instance();
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->CurrentLevel()->Name(), "Level01");
  Press(SDL_CONTROLLER_BUTTON_A);  // shows the cursor on the plug
  EXPECT_EQ(SelectedPath(), "LevelParent/Level01/PlugManager/Plug1");
  Press(SDL_CONTROLLER_BUTTON_A);            // takes it up
  Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // up, to the socket
  EXPECT_EQ(SelectedPath(), "LevelParent/Level01/PlugSocketManager/Strip/Socket1");
  Press(SDL_CONTROLLER_BUTTON_A);  // carries it there
  Run(5.0);
  const auto* plug = engine_.GetScene().Find("LevelParent/Level01/PlugManager/Plug1");
  ASSERT_NE(plug, nullptr);
  EXPECT_EQ(plug->GetComponent<game::PlugCtrl>()->plugState, game::PlugState::On);
  EXPECT_EQ(game::GameManager::gameState, game::GameState::ShowEndPanel);
  EXPECT_EQ(SelectedPath(), "UI/UILevelSuccess/Window/NextLevelBtn");
  // A takes the success panel's Next: level 2 follows.
  Press(SDL_CONTROLLER_BUTTON_A);
  Run(2.5);
  EXPECT_EQ(levels->CurrentLevel()->Name(), "Level02");
}

TEST_F(ControllerPlayTest, StartOpensTheSettingsBClosesThemAndGivesAPlugUp) {
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(SettingsOpen());
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // the cursor shows on the window's Close
  EXPECT_EQ(SelectedPath(), "UI/UISetting/Window/Box/CloseBtn");
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(SettingsOpen());
  Press(SDL_CONTROLLER_BUTTON_A);  // takes the plug up
  const game::BoardCursor* cursor = game::BoardCursor::Instance();
  ASSERT_NE(cursor, nullptr);
  ASSERT_NE(cursor->Held(), nullptr);
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(cursor->Held(), nullptr);
  EXPECT_FALSE(SettingsOpen()) << "B gave the plug up and did nothing else";
  // X turns the selected plug a quarter, as a tap does.
  const auto* plug = engine_.GetScene().Find("LevelParent/Level01/PlugManager/Plug1");
  ASSERT_NE(plug, nullptr);
  const float before = plug->EulerAngles().y;
  Press(SDL_CONTROLLER_BUTTON_X);
  Run(0.5);
  EXPECT_NEAR(engine::NormalizeAngle360(plug->EulerAngles().y - before), 90.0f, 0.5f);
}

TEST_F(ControllerPlayTest, AControllerPluggedInWhileRunningIsOpenedPlaysAndLetsGoWhenUnplugged) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Run(kFrame * 2);
  EXPECT_EQ(pump_.Controllers().OpenCount(), 1u) << "plugged in: opened";
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  const auto hold = [&](SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(stick, button, down ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();
    Run(kFrame);
  };
  hold(SDL_CONTROLLER_BUTTON_START, true);
  hold(SDL_CONTROLLER_BUTTON_START, false);
  EXPECT_TRUE(SettingsOpen()) << "its Start reached the game";
  hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_TRUE(engine_.input.GetKey(engine::KeyCode::DownArrow));
  SDL_JoystickClose(stick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  Run(kFrame * 2);
  EXPECT_EQ(pump_.Controllers().OpenCount(), 0u) << "unplugged: closed";
  EXPECT_FALSE(engine_.input.GetKey(engine::KeyCode::DownArrow)) << "what it held is let go";
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The keyboard's Escape, where the game runs in a window it may close or not.
class QuitQuestionTest : public ControllerPlayTest {
 protected:
  void Key(engine::KeyCode key) {
    engine_.input.SetKeyState(key, true);
    Run(kFrame);
    engine_.input.SetKeyState(key, false);
    Run(kFrame);
  }
  static bool Asking() {
    const game::QuitConfirm* confirm = game::UIManager::GetPanel<game::QuitConfirm>();
    return confirm && confirm->Asking();
  }
};

TEST_F(QuitQuestionTest, EscapeOnTheBareBoardAsksInAWindowOnlyAndQuitQuits) {
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(Asking()) << "no window to close: nothing to ask";
  engine_.application.canQuit = true;
  Key(engine::KeyCode::Escape);
  EXPECT_TRUE(Asking());
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(Asking()) << "Escape again keeps playing";
  EXPECT_FALSE(engine_.application.quitRequested);
  // An open panel closes first; the question waits for the bare board.
  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(SettingsOpen());
  Key(engine::KeyCode::Escape);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_FALSE(Asking());
  // Asked again, the cursor starts on "Keep playing"; up is "Quit", and Return quits.
  Key(engine::KeyCode::Escape);
  ASSERT_TRUE(Asking());
  Key(engine::KeyCode::UpArrow);
  EXPECT_EQ(SelectedPath(), "UI/QuitConfirm/Box/StayBtn");
  Key(engine::KeyCode::UpArrow);
  EXPECT_EQ(SelectedPath(), "UI/QuitConfirm/Box/QuitBtn");
  Key(engine::KeyCode::Return);
  Run(0.05);  // the click's press and release
  EXPECT_TRUE(engine_.application.quitRequested);
}

}  // namespace
