#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two connections on one file, as when a second copy of the game runs: the
// values the other one wrote sit in the write-ahead log, not yet in the main
// file, and the copy must still carry them.
TEST(PrefsCopyTest, CopyCarriesEverythingCommittedByEveryConnectionIncludingTheLog) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  auto store = engine::PrefsStore::OpenFile(path);
  auto other = engine::PrefsStore::OpenFile(path);
  store->SetInt("LevelNum", 7);
  store->File().SaveString("note", "kept");
  other->SetFloat("TotalMoney", 42.5f);
  ASSERT_TRUE(std::filesystem::exists(path.string() + "-wal"));

  const auto copyPath = dir / "prefs.db.copy";
  ASSERT_TRUE(store->CopyTo(copyPath));
  other->SetInt("LevelNum", 8);  // later writes change the original only

  auto copy = engine::PrefsStore::OpenFile(copyPath);
  EXPECT_EQ(copy->GetInt("LevelNum", 0), 7);
  EXPECT_EQ(copy->GetFloat("TotalMoney", 0.0f), 42.5f);
  EXPECT_EQ(copy->File().LoadString("note"), "kept");
  EXPECT_EQ(store->GetInt("LevelNum", 0), 8);
}

TEST(PrefsCopyTest, AnExistingTargetIsNeverOverwritten) {
  storage_test::TempDir dir;
  auto store = engine::PrefsStore::OpenFile(dir / "prefs.db");
  store->SetInt("LevelNum", 3);
  const auto taken = dir / "taken.db";
  std::ofstream(taken) << "someone else's file";

  engine::Log testLog;
  engine::LogCapture log(testLog);
  EXPECT_FALSE(store->CopyTo(taken));
  EXPECT_EQ(ReadAll(taken), "someone else's file");
  EXPECT_TRUE(log.ContainsFragment("exists already"));

  log.Clear();
  EXPECT_FALSE(store->CopyTo(dir / "no-such-folder" / "copy.db"));
  EXPECT_TRUE(log.ContainsFragment("could not copy"));
}

}  // namespace
