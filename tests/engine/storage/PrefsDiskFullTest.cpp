// A full disk when the game starts: the player is told the disk is full and
// what to do about it, not that a file could not be read or is not writable.

#include <gtest/gtest.h>

#include <string>

#include "FullDiskVfs.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StorageError.h"

namespace {

using storage_test::FullDiskVfs;

struct DiskFullCase {
  const char* name;
  bool fileExists;  // a store from an earlier run, left with its log
  FullDiskVfs::Failure failure;
};

class PrefsDiskFull : public ::testing::TestWithParam<DiskFullCase> {};

TEST_P(PrefsDiskFull, OpeningSaysTheDiskIsFull) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  if (GetParam().fileExists) {
    auto store = engine::PrefsStore::OpenFile(path);
    store->SetInt("LevelNum", 4);
  }
  FullDiskVfs vfs;
  vfs.Arm(GetParam().failure);
  try {
    engine::PrefsStore::OpenFile(path);
    FAIL() << "opened on a full disk";
  } catch (const engine::StorageError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("the disk is full"), std::string::npos) << message;
    EXPECT_NE(message.find("free some space"), std::string::npos) << message;
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_EQ(message.find("writable"), std::string::npos) << message;
  }
  // Once there is room again, nothing was lost.
  vfs.Arm(FullDiskVfs::Failure::None);
  const auto store = engine::PrefsStore::OpenFile(path);
  EXPECT_TRUE(store->CorruptFileMovedTo().empty());
  EXPECT_EQ(store->GetInt("LevelNum", 1), GetParam().fileExists ? 4 : 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, PrefsDiskFull,
                         ::testing::Values(DiskFullCase{"NewFileCannotGetItsTables", false,
                                                        FullDiskVfs::Failure::WriteFull},
                                           DiskFullCase{"ExistingFileCannotGrowItsLogIndex", true,
                                                        FullDiskVfs::Failure::ShmNoSpace}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The disk fills during play: the first failed write says so once (not every
// write after it), the store tells that progress is not saved, and the first
// write that works again is said too; what was stored before is kept.
TEST(PrefsDiskFullDuringPlay, SavingStopsIsToldOnceAndComesBack) {
  storage_test::TempDir dir;
  const auto path = dir / "prefs.db";
  FullDiskVfs vfs;
  auto store = engine::PrefsStore::OpenFile(path);
  ASSERT_TRUE(store->SetInt("LevelNum", 4));
  engine::LogCapture log;
  vfs.Arm(FullDiskVfs::Failure::WriteFull);
  for (int level = 5; level < 15; ++level) EXPECT_FALSE(store->SetInt("LevelNum", level));
  EXPECT_FALSE(store->File().SaveInt("Stars", 3));
  EXPECT_FALSE(store->AddFloat("TotalMoney", 5.0, 5.0f));  // a coin reward, saved as its change
  EXPECT_FALSE(store->AddInt("LifeStr", -1, 2, 0, 5));
  EXPECT_TRUE(store->SavingBlocked());
  int errors = 0;
  for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log.ContainsFragment("the disk is full")) << log.Lines().front().text;
  EXPECT_EQ(store->GetInt("LevelNum"), 4);

  vfs.Arm(FullDiskVfs::Failure::None);
  EXPECT_TRUE(store->SetInt("LevelNum", 15));
  EXPECT_FALSE(store->SavingBlocked());
  EXPECT_TRUE(log.ContainsFragment("being saved again"));
  store.reset();
  EXPECT_EQ(engine::PrefsStore::OpenFile(path)->GetInt("LevelNum"), 15);
}

}  // namespace
