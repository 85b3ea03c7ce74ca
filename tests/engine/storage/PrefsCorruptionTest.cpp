/*
 * Damages a preferences file in several ways and checks that PrefsStore::OpenFile still returns a
 * working store, with the old file moved aside and not deleted. The fixture's shared check writes
 * the damaged bytes, opens the store and compares the moved file, the log line and the new store
 * with what is expected; a test supplies the bytes and a fragment of the reason. Helpers run raw
 * SQL to build databases the store would not write itself. The PrefsOpen tests cover missing
 * folders, which are created, and unusable paths, which throw StorageError.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/StorageError.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using engine::StorageError;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The {} becomes a default-constructed iterator, which marks the end of the stream. A file that
  // cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // anyone opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Has to return void, because ASSERT_* leaves the function with a plain return.
void Sql(const fs::path& path, const char* script) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, script, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  // The fixed seed gives the same bytes on each call, so a test can build them again to compare.
  // Unsigned arithmetic lets the state wrap, and bits 16 to 23 of it become the next byte.
  unsigned state = 12345;
  for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  return bytes;
}

// "prefs.db.corrupt-" followed by a local time stamp such as 20261223-014512.
bool IsTimeStampedAsideName(const std::string& name) {
  const std::string prefix = "prefs.db.corrupt-";
  // 15 is the length of the stamp: 8 date digits, a dash and 6 time digits.
  if (name.size() != prefix.size() + 15 || name.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    // The prefix has 17 characters, so index 25 must hold the dash and the rest of 17 to 31
    // digits.
    const bool dash = i == prefix.size() + 8;
    // The cast is needed because isdigit is undefined for negative char values.
    if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

// A real preferences file several pages long, cut off in the middle.
std::string TruncatedDatabase(const fs::path& scratch) {
  {
    // The inner block ends the store before the file is read, so that pages still in the
    // write-ahead log reach the main file.
    const auto store = PrefsStore::OpenFile(scratch);
    for (int i = 0; i < 300; ++i)
      store->SetString("key" + std::to_string(i),
                       std::string(200, static_cast<char>('a' + i % 26)));
  }
  const std::string whole = ReadAll(scratch);
  EXPECT_GT(whole.size(), 16u * 4096u);
  // The extra 100 bytes make the cut fall inside a page. The header at the start survives, so the
  // file still passes for a database and the reason is "malformed", not "not a database".
  return whole.substr(0, whole.size() / 2 + 100);
}

class PrefsCorruption : public ::testing::Test {
 protected:
  // Opens the damaged file and checks the recovery: an empty store in its
  // place, the old bytes kept aside under a time-stamped name, one error line
  // naming both places.
  void ExpectMovedAsideAndReplaced(const std::string& damaged, const char* reasonFragment) {
    WriteAll(path, damaged);
    LogCapture log;
    const auto store = PrefsStore::OpenFile(path);

    EXPECT_TRUE(store->Entries().empty());
    // Getting the default back shows that no old value, such as the LevelNum of 3 or 4 that some
    // damaged files hold, was carried over.
    EXPECT_EQ(store->GetInt("LevelNum", 1), 1);
    const fs::path aside = store->CorruptFileMovedTo();
    // Fatal, because without a path the checks on the moved file would mean nothing.
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), dir.Path());
    EXPECT_TRUE(IsTimeStampedAsideName(aside.filename().string())) << aside;
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
    EXPECT_TRUE(ReadAll(aside) == damaged) << "the file kept aside differs from the damaged one";

    ASSERT_EQ(log.Lines().size(), 1u);
    const auto& line = log.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(path.string()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(aside.string()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(reasonFragment), std::string::npos) << line.text;

    // The replacement is a working store that keeps what is set.
    EXPECT_TRUE(store->SetInt("LevelNum", 2));
    // Opened while the first store is still alive, so the value must have reached the file and not
    // just that store's memory.
    EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("LevelNum"), 2);
  }

  storage_test::TempDir dir;
  // Declared after dir because members are initialised in declaration order.
  fs::path path = dir / "prefs.db";
};

TEST_F(PrefsCorruption, GarbageBytesAreMovedAside) {
  ExpectMovedAsideAndReplaced(Garbage(10000), "not a database");
}

TEST_F(PrefsCorruption, ATruncatedDatabaseIsMovedAside) {
  ExpectMovedAsideAndReplaced(TruncatedDatabase(dir / "scratch.db"), "malformed");
}

TEST_F(PrefsCorruption, ADatabaseOfAnotherProgramIsMovedAside) {
  // A sound SQLite file, but its only table is foreign to the store, and the reason has to name
  // that table.
  Sql(path,
      "CREATE TABLE accounts (id INTEGER, owner TEXT); INSERT INTO accounts VALUES (1, 'x');");
  ExpectMovedAsideAndReplaced(ReadAll(path), "accounts");
}

TEST_F(PrefsCorruption, TablesWithTheWrongColumnsAreMovedAside) {
  // The version is set too, so that the reason reported is the columns and not the schema version.
  Sql(path,
      "CREATE TABLE prefs (name TEXT); CREATE TABLE save_file (key, type, value); "
      "PRAGMA user_version = 1;");
  ExpectMovedAsideAndReplaced(ReadAll(path), "not laid out as expected");
}

// The stores write with an upsert on the key; without the key as primary key
// nothing could be stored, so the file counts as damaged, not as unusable.
TEST_F(PrefsCorruption, TablesWithoutAPrimaryKeyAreMovedAside) {
  // Only prefs lacks the key while save_file has one, so a single wrong table is enough to move
  // the whole file.
  Sql(path,
      "CREATE TABLE prefs (key TEXT NOT NULL, type TEXT NOT NULL, value); "
      "CREATE TABLE save_file (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
      "WITHOUT ROWID; INSERT INTO prefs VALUES ('LevelNum', 'int', 3); PRAGMA user_version = 1;");
  ExpectMovedAsideAndReplaced(ReadAll(path), "does not have key as its primary key");
}

TEST_F(PrefsCorruption, AnUnknownSchemaVersionIsMovedAside) {
  PrefsStore::OpenFile(path)->SetInt("LevelNum", 4);
  // The store above was a temporary and is closed by now, and Sql closes its own connection, so
  // the main file read next holds the new version.
  Sql(path, "PRAGMA user_version = 7;");
  ExpectMovedAsideAndReplaced(ReadAll(path), "schema version is 7");
}

TEST_F(PrefsCorruption, TheWriteAheadLogMovesWithItsDatabase) {
  // The contents are made up; what matters is that each side file keeps its suffix behind the new
  // name, as SQLite finds a log by its database's name.
  WriteAll(fs::path(path.string() + "-wal"), "old log");
  WriteAll(fs::path(path.string() + "-shm"), "old index");
  WriteAll(path, Garbage(5000));
  const auto store = PrefsStore::OpenFile(path);
  const std::string aside = store->CorruptFileMovedTo().string();
  EXPECT_EQ(ReadAll(aside + "-wal"), "old log");
  // The shared-memory index holds no data; SQLite may rebuild it while looking.
  EXPECT_TRUE(fs::exists(aside + "-shm"));
  EXPECT_TRUE(store->SetInt("LevelNum", 3));
  EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("LevelNum"), 3);
}

TEST_F(PrefsCorruption, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  std::vector<fs::path> asides;
  for (int i = 0; i < 3; ++i) {
    // The generator restarts from its seed, so the three files share their first 3000 bytes and
    // differ in length: 3000, 3001 and 3002.
    WriteAll(path, Garbage(3000 + i));
    // The rounds follow each other quickly, so the stamps may fall in the same second and the
    // names must still differ.
    asides.push_back(PrefsStore::OpenFile(path)->CorruptFileMovedTo());
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ReadAll(asides[i]) == Garbage(3000 + i)) << asides[i];
}

TEST_F(PrefsCorruption, AnEmptyFileIsAFreshStoreNotDamage) {
  // SQLite itself treats a file of zero bytes as a new, empty database.
  WriteAll(path, "");
  const auto store = PrefsStore::OpenFile(path);
  EXPECT_TRUE(store->CorruptFileMovedTo().empty());
  EXPECT_TRUE(store->SetInt("LevelNum", 2));
}

TEST(PrefsOpen, UnusablePathsThrowAClearError) {
  storage_test::TempDir dir;
  // One case below uses this file as if it were a folder, so creating the parent folder has to
  // fail.
  WriteAll(dir / "a-file", "x");
  ASSERT_EQ(mkfifo((dir / "a-pipe").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", dir / "a-link");
  // A journal that was there beforehand says nothing about this test, so the check at the end is
  // then skipped.
  const bool hadDevNullJournal = fs::exists("/dev/null-journal");
  struct Case {
    fs::path path;
    const char* fragment;
  };
  const std::vector<Case> cases = {
      {dir.Path(), "is a folder"},
      {dir / "a-file" / "prefs.db", "could not be created"},
      {fs::path(), "no preferences file"},
      {"/dev/null", "not a regular file"},
      {dir / "a-pipe", "not a regular file"},
      {dir / "a-link", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    try {
      PrefsStore::OpenFile(c.path);
      ADD_FAILURE() << "opened " << c.path;
    } catch (const StorageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
      // Searching for an empty path would match any message and prove nothing.
      if (!c.path.empty()) {
        EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
      }
    }
  }
  // SQLite never got to open the devices, so it left no journal beside them.
  EXPECT_FALSE(fs::exists(dir / "a-pipe-journal"));
  EXPECT_FALSE(fs::exists(dir / "a-link-journal"));
  if (!hadDevNullJournal) {
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
  }
}

TEST(PrefsOpen, MissingFoldersAreCreated) {
  storage_test::TempDir dir;
  const auto path = dir / "a" / "b" / "prefs.db";
  // Neither a nor b exists yet, so more than one level has to be created.
  PrefsStore::OpenFile(path)->SetInt("LevelNum", 2);
  EXPECT_TRUE(fs::is_regular_file(path));
}

}  // namespace
