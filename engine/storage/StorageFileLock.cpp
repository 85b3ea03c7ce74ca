/*
 * Keeps one descriptor on the lock file from construction to destruction and makes each flock call
 * on it. flock ties a lock to that open file, so two objects for the same path compete with each
 * other even inside one process. The locks are advisory and bind only code that takes them too.
 * Failing to open the file or to lock it shared throws, while a failed exclusive try is an
 * ordinary answer.
 */
#include "engine/storage/StorageFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/StorageError.h"

namespace engine {

namespace {

// flock may be interrupted by a signal; the lock is still wanted.
int FlockRetrying(int fd, int operation) {
  int rc;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

}  // namespace

std::filesystem::path StorageFileLock::PathFor(const std::filesystem::path& databasePath) {
  return databasePath.string() + "-lock";
}

StorageFileLock::StorageFileLock(const std::filesystem::path& databasePath)
    : path_(PathFor(databasePath).string()) {
  // Non-blocking, so that a pipe put in its place cannot hang the start.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd_ < 0) {
    // Saved first, because building the message may change errno.
    const int error = errno;
    throw StorageError("cannot open the lock file " + path_ +
                       " beside the preferences file: " + std::strerror(error) +
                       (error == ENOSPC ? "; the disk is full, free some space and start again"
                                        : "; check that the folder is writable") +
                       ", or pass another path with --prefs PATH or PLUGS_PREFS");
  }
  struct stat info {};
  // Checks the opened descriptor, not the path, so the file tested is the one that gets locked. A
  // throwing constructor runs no destructor, hence the close by hand.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw StorageError("the lock file " + path_ +
                       " beside the preferences file is not a regular file; remove it, or pass "
                       "another path with --prefs PATH or PLUGS_PREFS");
  }
}

StorageFileLock::~StorageFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

void StorageFileLock::LockShared() {
  if (FlockRetrying(fd_, LOCK_SH) != 0)
    throw StorageError("cannot lock " + path_ + ": " + std::strerror(errno) +
                       "; the preferences need a folder on a local disk, pass another path with "
                       "--prefs PATH or PLUGS_PREFS");
}

bool StorageFileLock::TryLockExclusive() {
  // False covers every failure, not only a lock held elsewhere.
  return FlockRetrying(fd_, LOCK_EX | LOCK_NB) == 0;
}

void StorageFileLock::Unlock() {
  FlockRetrying(fd_, LOCK_UN);
}

}  // namespace engine
