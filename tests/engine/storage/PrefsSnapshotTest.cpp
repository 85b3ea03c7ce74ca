/*
 * Checks that restoring a snapshot brings a file store's preferences and save file back to the
 * moment it was taken, and that this lasts after reopening.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"

namespace {

TEST(PrefsSnapshotTest, RestorePutsBackPreferencesAndSaveFile) {
  storage_test::TempDir dir;
  const auto path = dir.Path() / "prefs.db";
  {
    auto store = engine::PrefsStore::OpenFile(path);
    store->SetInt("LevelNum", 3);
    store->File().SaveString("note", "kept");
    const auto snapshot = store->Snapshot();
    ASSERT_FALSE(snapshot.empty());
    store->SetInt("LevelNum", 9);
    // Added after the snapshot, so the restore has to remove this key, not just reset old values.
    store->SetFloat("TotalMoney", 12.5f);
    store->File().Delete("note");
    ASSERT_TRUE(store->Restore(snapshot));
    EXPECT_EQ(store->GetInt("LevelNum", 0), 3);
    EXPECT_FALSE(store->HasKey("TotalMoney"));
    EXPECT_EQ(store->File().LoadString("note"), "kept");
    store->SetInt("After", 1);  // the store keeps working after a restore
  }
  // The block above has ended, so the first store no longer holds the file.
  auto reopened = engine::PrefsStore::OpenFile(path);
  EXPECT_EQ(reopened->GetInt("LevelNum", 0), 3);
  EXPECT_EQ(reopened->GetInt("After", 0), 1);
}

}  // namespace
