// A level code typed through SDL: the window's event pump turns SDL's text
// input on only while the code box's field has the keyboard, its text events
// reach the field, the game's own keys do nothing meanwhile, and Return plays
// the code's made level.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/GameContent.h"
#include "app/platform/EventPump.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "support/PumpedMainSceneTest.h"

namespace {

class TextInputPlayTest : public testsupport::PumpedMainSceneTest {
 protected:
  // A left click at a button's centre, as the mouse gives it (window points from the top).
  void Click(const std::string& path) {
    const engine::Node* node = engine_.GetScene().Find(path);
    ASSERT_NE(node, nullptr) << path;
    const auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    const engine::Vec2 at = engine::UiQuery::ButtonScreenCenter(*button);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(1920.0f - at.y);
    Push(e);
    Run(kFrame);
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    Run(kFrame);
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    Push(e);
    Run(kFrame);
    e.type = SDL_KEYUP;
    Push(e);
    Run(kFrame);
  }
  void Type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    Push(e);
    Run(kFrame);
  }
  const engine::InputField* Field() {
    const engine::Node* node = engine_.GetScene().Find("UI/LevelCodeBox/Box/Field");
    return node ? node->GetComponent<engine::InputField>() : nullptr;
  }
};

TEST_F(TextInputPlayTest, ACodeTypedThroughSdlPlaysItsLevel) {
  const game::LevelManager* levels = game::LevelManager::Instance();
  ASSERT_NE(levels, nullptr);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "off while no field has the keyboard";
  Click("UI/UILevelPanel/MapBtn");
  Click("UI/LevelMapPanel/CodeBtn");
  Run(kFrame);
  ASSERT_NE(Field(), nullptr);
  EXPECT_TRUE(Field()->IsFocused()) << "the box opens with the field taking the keyboard";
  EXPECT_TRUE(SDL_IsTextInputActive());
  Type("1n0m4 ");
  Key(SDLK_r);  // the game's turn key, pressed while typing: it turns nothing
  Type("7p8kg");
  EXPECT_EQ(Field()->GetText(), "1n0m4 7p8kg");
  EXPECT_EQ(levels->CurrentLevel()->Name(), "Level01");
  Key(SDLK_RETURN);
  Run(0.5);
  EXPECT_EQ(levels->MadeLevelCode(), "1N0M4-7P8KG");
  EXPECT_FALSE(SDL_IsTextInputActive()) << "the box closed with its level playing";
  EXPECT_FALSE(engine_.GetScene().Find("UI/LevelCodeBox/Box")->ActiveInHierarchy());
}

}  // namespace
