/*
 * Checks how saved values are keyed and read back through the preferences store, and what depends
 * on them: showing a node by its stored state, and wiping the store with a key press. Each test
 * that stores something has its own engine and so starts with an empty store.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"
#include "game/common/DataStorage.h"
#include "game/common/DebugManager.h"
#include "game/common/NameCode.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

// An unshared value has the scene name put before its key, so in scene "Main" the two saves of
// "Coins" land under "MainCoins" and "Coins" and do not overwrite each other.
TEST(DataStorageTest, ScenePrefixOnlyWhenNotShared) {
  testsupport::StandardTestEngine engine;
  engine.GetScene().SetName("Main");
  DataStorage::SaveInt("Coins", 5, false);
  DataStorage::SaveInt("Coins", 9);
  auto& prefs = engine::PrefsStore::Current();
  EXPECT_EQ(prefs.GetInt("MainCoins", -1), 5);
  EXPECT_EQ(prefs.GetInt("Coins", -1), 9);
  EXPECT_EQ(DataStorage::GetInt("Coins", 0, false), 5);
  EXPECT_EQ(DataStorage::GetInt("Missing", 42), 42);
  EXPECT_EQ(DataStorage::GetFloat(NameCode::TotalMoney), 0.0f);
  DataStorage::SaveData_File("best", 3.5);
  EXPECT_DOUBLE_EQ(DataStorage::GetData_File("best", 0.0), 3.5);
  // "best" holds a number, so asking for it as a string gives the default.
  EXPECT_EQ(DataStorage::GetData_File<std::string>("best", "none"), "none");
}

// The key for level 3 is the beginning of the key for level 30, so these keys must be matched
// whole and not by prefix.
TEST(DataStorageTest, PerLevelKeysHaveNoLeadingZeros) {
  const std::string k3 = NameCode::Chan_Normal_LevelStateStr + std::to_string(3);
  const std::string k30 = NameCode::Chan_Normal_LevelStateStr + std::to_string(30);
  EXPECT_EQ(k3, "Chan_Normal_LevelStateStr3");
  EXPECT_EQ(k30.substr(0, k3.size()), k3);
  EXPECT_EQ(k30, "Chan_Normal_LevelStateStr30");
}

// The key is the prefix followed by the node's name. No value hides the node, 1 shows it and runs
// the callback, and 2 hides it again.
TEST(DataStorageTest, SetActiveShowsAndCallsBackOnlyForAStoredOne) {
  testsupport::StandardTestEngine engine;
  engine::Node* area = engine.GetScene().CreateRoot("Area1");
  int calls = 0;
  DataStorage::SetActive(*area, NameCode::PUnlock, [&] { ++calls; });
  EXPECT_FALSE(area->ActiveSelf());
  EXPECT_EQ(calls, 0);
  DataStorage::SaveInt(std::string(NameCode::PUnlock) + "Area1", 1);
  DataStorage::SetActive(*area, NameCode::PUnlock, [&] { ++calls; });
  EXPECT_TRUE(area->ActiveSelf());
  EXPECT_EQ(calls, 1);
  DataStorage::SaveInt(std::string(NameCode::PUnlock) + "Area1", 2);
  DataStorage::SetActive(*area, NameCode::PUnlock, [&] { ++calls; });
  EXPECT_FALSE(area->ActiveSelf());
}

TEST(DebugManagerTest, KeyDWipesTheStoreWithItsLogLine) {
  testsupport::StandardTestEngine engine;
  engine::LogCapture log(engine.log);
  engine.GetScene().CreateRoot("Debug")->AddComponent<DebugManager>();
  DataStorage::SaveInt(NameCode::LevelNum, 7);
  engine.Frame(0.01);
  engine.input.SetKeyState(engine::KeyCode::D, true);
  engine.Frame(0.01);
  EXPECT_TRUE(log.Contains("DeleteAll:------------------------------------"));
  EXPECT_FALSE(engine::PrefsStore::Current().HasKey(NameCode::LevelNum));
  EXPECT_EQ(DataStorage::GetInt(NameCode::LevelNum, 1), 1);
}

}  // namespace
}  // namespace game
