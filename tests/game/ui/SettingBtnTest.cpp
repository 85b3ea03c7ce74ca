/*
 * Clicks the buttons of the settings window by invoking their onClick lists and checks the stored
 * switch, the icon and the window's visibility after each click. The fixture adds the audio
 * manager first and then a HUD whose SettingBtn already has its buttons, icons and sprite pairs.
 * One frame runs before a test begins, so tests start from the state the component has set up by
 * itself.
 */
#include "game/ui/SettingBtn.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/common/NameCode.h"
#include "game/core/FuncManager.h"
#include "support/StandardTestEngine.h"

namespace {

// The name is what the tests compare, so a sprite needs no picture data here.
std::shared_ptr<engine::Sprite> NamedSprite(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

class SettingBtnTest : public ::testing::Test {
 protected:
  SettingBtnTest() {
    auto managers = engine::Node::CreateDetached("FuncManager");
    managers->AddComponent<game::FuncManager>();
    audio = managers->CreateChild("Audio")->AddComponent<game::AudioManager>();
    // The managers join the scene ahead of the HUD, so the audio manager exists by the time
    // SettingBtn starts. The fixture never assigns audioManager, and the first test checks that
    // the component has found it.
    engine.GetScene().AddRoot(std::move(managers));

    auto hud = engine::Node::CreateDetached("HUD");
    settings = hud->AddComponent<game::SettingBtn>();
    // The fields are filled while the HUD is still detached, so they are in place before AddRoot
    // and the first frame bring the component to life.
    settings->setting = AddButton(*hud, "SettingBtn");
    window = hud->CreateChild("Window");
    settings->Panel = window;
    settings->sound = AddButton(*window, "Sound");
    settings->soundIcon = settings->sound->GetNode().GetComponent<engine::Image>();
    settings->vibrator = AddButton(*window, "Vibrator");
    settings->vibratorIcon = settings->vibrator->GetNode().GetComponent<engine::Image>();
    settings->assists = AddButton(*window, "Assists");
    settings->assistsIcon = settings->assists->GetNode().GetComponent<engine::Image>();
    settings->close = AddButton(*window, "Close");
    // The switch value is the index into each pair: 0 picks the off picture and 1 the on picture.
    // Swapping the order would show the opposite of what is stored.
    settings->soundSprites = {NamedSprite("soundOff"), NamedSprite("soundOn")};
    settings->vibratorSprites = {NamedSprite("vibrateOff"), NamedSprite("vibrateOn")};
    settings->assistsSprites = {NamedSprite("assistsOff"), NamedSprite("assistsOn")};
    engine.GetScene().AddRoot(std::move(hud));
    engine.Frame(0.02);
  }

  // The Image sits on the same node as the Button, which lets the fixture fetch each icon from its
  // button's node.
  static engine::Button* AddButton(engine::Node& parent, const char* name) {
    engine::Node* node = parent.CreateChild(name);
    node->AddComponent<engine::Image>();
    return node->AddComponent<engine::Button>();
  }

  std::string SoundIcon() const { return settings->soundIcon->sprite->name; }
  std::string VibratorIcon() const { return settings->vibratorIcon->sprite->name; }
  std::string AssistsIcon() const { return settings->assistsIcon->sprite->name; }

  testsupport::StandardTestEngine engine;
  game::AudioManager* audio = nullptr;
  game::SettingBtn* settings = nullptr;
  engine::Node* window = nullptr;
};

TEST_F(SettingBtnTest, AFreshInstallShowsBothSwitchesOnInAHiddenWindow) {
  // The fixture leaves the window active, so its hidden state comes from the component's own
  // start.
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_EQ(settings->audioManager.Get(), audio);
  EXPECT_EQ(SoundIcon(), "soundOn");
  EXPECT_EQ(VibratorIcon(), "vibrateOn");
  settings->setting->onClick.Invoke();
  EXPECT_TRUE(window->ActiveSelf());
  settings->close->onClick.Invoke();
  EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(SettingBtnTest, TogglingASwitchStoresItAndShowsItsIcon) {
  settings->sound->onClick.Invoke();
  EXPECT_EQ(audio->soundSwitch(), 0);
  EXPECT_EQ(SoundIcon(), "soundOff");
  settings->sound->onClick.Invoke();
  EXPECT_EQ(audio->soundSwitch(), 1);
  EXPECT_EQ(SoundIcon(), "soundOn");

  settings->vibrator->onClick.Invoke();
  EXPECT_EQ(audio->vibratorSwitch(), 0);
  EXPECT_EQ(VibratorIcon(), "vibrateOff");
  // The sound switch was turned back on above and must not follow the vibrator's click.
  EXPECT_EQ(audio->soundSwitch(), 1);
}

TEST_F(SettingBtnTest, TheAssistsToggleStartsOffStoresItsSwitchAndShowsItsIcon) {
  // Unlike sound and vibration, assists is off until the player first turns it on.
  EXPECT_EQ(AssistsIcon(), "assistsOff");
  settings->assists->onClick.Invoke();
  // The fallback of -1 is neither switch value, so a key that was never written fails the check
  // and cannot pass for off or on.
  EXPECT_EQ(engine::PrefsStore::Current().GetInt(game::NameCode::PreAssists, -1), 1);
  EXPECT_EQ(AssistsIcon(), "assistsOn");
  EXPECT_EQ(audio->soundSwitch(), 1);  // the other switches stay as they were
  EXPECT_EQ(audio->vibratorSwitch(), 1);
  settings->assists->onClick.Invoke();
  EXPECT_EQ(engine::PrefsStore::Current().GetInt(game::NameCode::PreAssists, -1), 0);
  EXPECT_EQ(AssistsIcon(), "assistsOff");
}

TEST_F(SettingBtnTest, AMissingIconLeavesThePictureAndTheSwitchStillWorks) {
  // Just index 0 is left, so switching on asks for a picture past the end of the list. The switch
  // must still become 1 while the icon keeps the last picture it had.
  settings->soundSprites.resize(1);
  settings->sound->onClick.Invoke();  // off: picture 0 exists
  EXPECT_EQ(SoundIcon(), "soundOff");
  settings->sound->onClick.Invoke();  // on: no picture 1 any more
  EXPECT_EQ(audio->soundSwitch(), 1);
  EXPECT_EQ(SoundIcon(), "soundOff");
}

}  // namespace
