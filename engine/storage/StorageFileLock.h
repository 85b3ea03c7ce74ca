#pragma once
// The lock that tells processes sharing a preferences file apart from one that
// may move it aside. Every process that has checked the database and found it
// good holds a shared lock for as long as it keeps the database open; moving
// a damaged file aside takes the exclusive lock, which cannot be had while
// anyone else is using the file. It lives in an empty file beside the
// database, "prefs.db-lock", which stays there when the database is moved
// aside (it guards the path, not one file's contents) and is never deleted.
//
// A separate file, not the database itself: POSIX record locks belong to the
// whole process, and closing any descriptor of the database would drop the
// locks SQLite holds on it.

#include <filesystem>
#include <string>

namespace engine {

class StorageFileLock {
 public:
  /// The lock file's name beside the database `databasePath`.
  static std::filesystem::path PathFor(const std::filesystem::path& databasePath);

  /// Opens (creating it when absent) the lock file of `databasePath`; throws
  /// StorageError naming the lock file when it cannot be opened or is not a regular file.
  explicit StorageFileLock(const std::filesystem::path& databasePath);
  ~StorageFileLock();
  StorageFileLock(const StorageFileLock&) = delete;
  StorageFileLock& operator=(const StorageFileLock&) = delete;

  /// Takes the shared lock, waiting while another process holds the exclusive one.
  void LockShared();
  /// Tries once to take the exclusive lock; false when anyone else holds the lock.
  bool TryLockExclusive();
  /// Lets go of whichever lock is held.
  void Unlock();

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace engine
