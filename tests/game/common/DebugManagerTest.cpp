/*
 * Presses D with the debug component in the scene and checks what is left of the preferences. A
 * store backed by a file is first copied aside under a new name and then wiped; one in memory is
 * wiped with no copy. The tests find the copies by listing the temporary folder.
 */
#include "game/common/DebugManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../engine/storage/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefsStore.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class DebugManagerWipeTest : public ::testing::Test {
 protected:
  // The frame with the key released lets the next call count as a new press.
  void PressD() {
    engine.input.SetKeyState(engine::KeyCode::D, true);
    engine.Frame(0.02);
    engine.input.SetKeyState(engine::KeyCode::D, false);
    engine.Frame(0.02);
  }

  std::vector<fs::path> Copies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename().string().starts_with("prefs.db.before-wipe-"))
        found.push_back(entry.path());
    return found;
  }

  // Declared before the engine, so the engine and the store it holds are destroyed before the
  // folder is.
  storage_test::TempDir dir;
  testsupport::StandardTestEngine engine;
};

TEST_F(DebugManagerWipeTest, KeyDCopiesThePrefsFileAsideNamesTheCopyAndThenWipes) {
  const fs::path path = dir / "prefs.db";
  engine.AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(path));
  auto& prefs = engine::PrefsStore::Current();
  prefs.SetInt("LevelNum", 7);
  prefs.SetFloat("TotalMoney", 120.5f);
  engine.GetScene().CreateRoot("Debug")->AddComponent<DebugManager>();
  engine::LogCapture log;

  PressD();
  EXPECT_FALSE(prefs.HasKey("LevelNum"));
  ASSERT_EQ(Copies().size(), 1u);
  // Taken while there is one copy, since a directory listing has no fixed order. The second copy
  // is made from a store already wiped and would not hold the values checked below.
  const fs::path first = Copies()[0];
  EXPECT_TRUE(log.ContainsFragment("copied to " + first.string()));
  PressD();
  EXPECT_EQ(Copies().size(), 2u) << "a second press keeps its own copy";

  auto copy = engine::PrefsStore::OpenFile(first);
  EXPECT_EQ(copy->GetInt("LevelNum", 0), 7);
  EXPECT_EQ(copy->GetFloat("TotalMoney", 0.0f), 120.5f);
}

TEST_F(DebugManagerWipeTest, AStoreInMemoryIsWipedWithoutACopy) {
  auto& prefs = engine::PrefsStore::Current();
  ASSERT_TRUE(prefs.IsInMemory());
  prefs.SetInt("LevelNum", 7);
  engine.GetScene().CreateRoot("Debug")->AddComponent<DebugManager>();
  PressD();
  EXPECT_FALSE(prefs.HasKey("LevelNum"));
  EXPECT_TRUE(Copies().empty());
}

}  // namespace
}  // namespace game
