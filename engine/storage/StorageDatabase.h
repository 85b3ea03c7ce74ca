#pragma once
// The SQLite connection behind the preferences store and the save file: one
// database, one table each. Opening a file checks it before anything is read:
// a file that is not a database, fails the integrity check or carries tables
// that are not ours is moved aside under a time-stamped name (never deleted),
// an error is logged, and an empty database takes its place. Other processes
// may open the same file at the same moment: the checks and the creation of
// the tables are one transaction, and a file another process is using is
// never moved (see StorageFileLock). The file runs in write-ahead-log mode so
// every commit is durable when it returns; the sync level is set by
// PrefsFileSettings (docs/storage.md has the reasoning).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PrefsFileSettings.h"

struct sqlite3;

namespace engine {

class SqliteStatement;
class StorageFileLock;

class StorageDatabase {
 public:
  /// The schema version stored in the file's user_version.
  static constexpr int kSchemaVersion = 1;

  /// Opens, creating it and its folders when absent, the database file at `path`
  /// (a relative path is taken against the current folder). A corrupt file is
  /// moved aside and replaced; throws StorageError when the path cannot be used at all.
  static std::unique_ptr<StorageDatabase> OpenFile(const std::filesystem::path& path,
                                                   const PrefsFileSettings& settings = {});
  /// A private database in memory that vanishes with this object.
  static std::unique_ptr<StorageDatabase> OpenInMemory();

  ~StorageDatabase();
  StorageDatabase(const StorageDatabase&) = delete;
  StorageDatabase& operator=(const StorageDatabase&) = delete;

  /// The raw connection, for the stores' prepared statements.
  sqlite3* Handle() const { return db_; }
  /// Where the data lives, for messages: the file's absolute path, or ":memory:".
  const std::string& Location() const { return location_; }
  /// Whether this database lives in memory only.
  bool IsInMemory() const { return inMemory_; }
  /// The connection's most recent error message.
  std::string LastError() const;
  /// Where a corrupt file found while opening was moved; empty when none was.
  const std::filesystem::path& CorruptFileMovedTo() const { return movedTo_; }

  /// Runs one write step of `statement` (its values bound) and tells whether it was
  /// stored. When the disk is full, the write-ahead log is folded into the file and
  /// emptied, which frees its space, and the write is tried once more. `what` names
  /// the value for the log, which hears once when saving stops working (not on
  /// every write that follows) and once when it works again.
  bool StepWrite(SqliteStatement& statement, std::string_view what);
  /// Whether the last write failed: the game's progress is not being saved.
  bool SavingBlocked() const { return savingBlocked_; }

 private:
  StorageDatabase(sqlite3* db, std::string location, bool inMemory);

  sqlite3* db_ = nullptr;
  std::string location_;
  bool inMemory_ = false;
  std::filesystem::path movedTo_;
  std::unique_ptr<StorageFileLock> lock_;
  bool savingBlocked_ = false;
};

}  // namespace engine
