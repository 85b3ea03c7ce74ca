// A full disk when the game starts: the player is told the disk is full and
// what to do about it, not that a file could not be read or is not writable.

#include <gtest/gtest.h>

#include <string>

#include "FullDiskVfs.h"
#include "TempDir.h"
#include "engine/storage/PrefsStore.h"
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

}  // namespace
