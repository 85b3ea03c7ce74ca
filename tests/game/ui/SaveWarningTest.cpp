// The HUD's line for progress that cannot be saved follows the prefs store:
// shown from the frame after a write fails on a full disk, hidden once one works.

#include "game/ui/SaveWarning.h"

#include <gtest/gtest.h>

#include "../../engine/storage/FullDiskVfs.h"
#include "../../engine/storage/TempDir.h"
#include "engine/storage/PrefsStore.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

TEST(SaveWarningTest, TheLineShowsWhileWritesFailAndGoesWhenOneWorks) {
  storage_test::TempDir dir;
  storage_test::FullDiskVfs disk;
  testsupport::StandardTestEngine engine;
  engine.AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(dir / "prefs.db"));
  engine::Node* hud = engine.GetScene().CreateRoot("Hud");
  engine::Node* line = hud->CreateChild("SaveWarning");
  hud->AddComponent<SaveWarning>()->warning = line;
  engine.Frame(0.02);
  EXPECT_FALSE(line->ActiveSelf());

  disk.Arm(storage_test::FullDiskVfs::Failure::WriteFull);
  EXPECT_FALSE(engine::PrefsStore::Current().SetInt("LevelNum", 5));
  engine.Frame(0.02);
  EXPECT_TRUE(line->ActiveSelf());

  disk.Arm(storage_test::FullDiskVfs::Failure::None);
  EXPECT_TRUE(engine::PrefsStore::Current().SetInt("LevelNum", 5));
  engine.Frame(0.02);
  EXPECT_FALSE(line->ActiveSelf());
}

}  // namespace
}  // namespace game
