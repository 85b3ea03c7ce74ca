#include "game/ui/AssistsSetting.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/storage/PrefsStore.h"
#include "game/common/NameCode.h"
#include "game/core/LevelTypeEvent.h"
#include "game/ui/AssistsChanged.h"

// The assists switch: stored beside the sound and vibration switches, off on a
// fresh install, and followed by every assist button of the HUD.

namespace {

using game::AssistsSetting;
using game::LevelType;
using uitest::UiTestScene;

bool Active(const engine::Ref<engine::Button>& button) {
  return button && button->GetNode().ActiveInHierarchy();
}

/// A load as the level manager announces it.
void Load(UiTestScene& scene, int levelNum) {
  scene.LoadLevel(levelNum);
  game::LevelTypeEvent type(LevelType::NormaLevel);
  engine::EventBus::Current().Send(type);
}

TEST(AssistsSettingTest, IsOffOnAFreshInstallAndStoredUnderItsOwnKey) {
  UiTestScene scene;
  EXPECT_FALSE(AssistsSetting::IsOn());
  uitest::Heard<game::AssistsChanged> changes;
  AssistsSetting::Toggle(scene.engine);
  EXPECT_TRUE(AssistsSetting::IsOn());
  EXPECT_EQ(engine::PrefsStore::Current().GetInt(game::NameCode::PreAssists, -1), 1);
  AssistsSetting::Toggle(scene.engine);
  EXPECT_EQ(engine::PrefsStore::Current().GetInt(game::NameCode::PreAssists, -1), 0);
  ASSERT_EQ(changes.count, 2);
  EXPECT_FALSE(changes.last->on);
  // Only a stored 1 turns help on.
  engine::PrefsStore::Current().SetInt(game::NameCode::PreAssists, 7);
  EXPECT_FALSE(AssistsSetting::IsOn());
}

TEST(AssistsSettingTest, TheHudShowsTheUndoPropOnlyWithAssistsOnAndFromLevelFour) {
  const struct {
    bool assists;
    int levelNum;
    bool undoShown;
  } cases[] = {{false, 4, false}, {false, 9, false}, {true, 3, false}, {true, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.assists) + " level " + std::to_string(c.levelNum));
    UiTestScene scene;
    Load(scene, c.levelNum);
    EXPECT_FALSE(Active(scene.hud->undoModel.button));  // as today until the switch is used
    AssistsSetting::Set(scene.engine, c.assists);
    EXPECT_EQ(Active(scene.hud->undoModel.button), c.undoShown);
    Load(scene, c.levelNum);  // and again at the next load
    EXPECT_EQ(Active(scene.hud->undoModel.button), c.undoShown);
    AssistsSetting::Set(scene.engine, false);
    EXPECT_FALSE(Active(scene.hud->undoModel.button));
  }
}

TEST(AssistsSettingTest, AnUndoWithNothingToPutBackIsNeverPaidFor) {
  for (bool advertMode : {false, true}) {
    SCOPED_TRACE(advertMode ? "advert mode" : "coin mode");
    UiTestScene scene(advertMode);
    Load(scene, 5);
    scene.wallet->Coin(100.0f);
    scene.hud->OnUndoClick();
    EXPECT_EQ(scene.adModule->rewardedShown, 0);
    if (scene.WalletKeepsBalance()) {
      scene.wallet->Coin(100.0f);
      scene.hud->OnUndoClick();
      EXPECT_EQ(scene.wallet->Coin(), 100.0f);
    }
  }
}

}  // namespace
