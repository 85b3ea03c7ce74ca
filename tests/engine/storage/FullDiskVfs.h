/*
 * Registers a copy of the default SQLite VFS whose open function puts a small header in front of
 * the real file object. SQLite then calls a shared method table whose entries step over that
 * header and pass the call on, with xWrite and xShmMap looking at the armed failure first. They
 * read it through the file's owner, so arming also affects files that are already open.
 * Connections must be closed before this object is destroyed, because the VFS and the method table
 * live inside it.
 */
#pragma once
// A SQLite file layer that behaves like a full disk: it forwards everything to
// the system's own layer, except that, once armed, writes (or growing the
// shared-memory index of a log) fail as they do when no space is left. While
// it lives it is SQLite's default, so the stores under test use it unawares.

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace storage_test {

class FullDiskVfs {
 public:
  /// How the full disk shows.
  enum class Failure {
    None,        // everything works
    WriteFull,   // a write answers SQLITE_FULL
    ShmNoSpace,  // growing the log's index fails with an I/O error and errno ENOSPC
  };

  FullDiskVfs() {
    // Null asks for the current default. It must be taken before this layer becomes the default,
    // or calls would be forwarded to themselves.
    real_ = sqlite3_vfs_find(nullptr);
    // Entries not replaced below keep pointing at the real layer's functions.
    vfs_ = *real_;
    vfs_.zName = "plugs-full-disk";
    // SQLite allocates this many bytes per open file: the header, then room for the real layer's
    // own file object.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    // Lets the static callbacks, which get only the VFS pointer, find this object again.
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    vfs_.xGetLastError = &GetLastError;
    // The 1 makes it the default for connections opened from here on; those already open keep
    // their layer.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDiskVfs() { sqlite3_vfs_unregister(&vfs_); }
  // SQLite holds the address of vfs_, and pAppData points at this object, so a copy would refer
  // back to the first one.
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  /// Chooses how the disk fails from now on.
  void Arm(Failure failure) { failure_ = failure; }

 private:
  struct File {
    // Must stay first: SQLite knows only the sqlite3_file at the start, and the cast in Of relies
    // on that.
    sqlite3_file base;
    sqlite3_file* real;
    FullDiskVfs* owner;
  };

  static FullDiskVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FullDiskVfs*>(vfs->pAppData); }
  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int openFlags,
                  int* outFlags) {
    FullDiskVfs& self = Of(vfs);
    File& shim = Of(file);
    // The real file object begins right after the header, in the space szOsFile reserved.
    shim.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    shim.owner = &self;
    const int rc = self.real_->xOpen(self.real_, name, shim.real, openFlags, outFlags);
    // SQLite closes a file whose pMethods is set even when opening failed, so this follows the
    // real layer's choice and not rc.
    if (shim.real->pMethods) {
      // The copy carries over iVersion, which tells SQLite how many of the later entries it may
      // call.
      self.methods_ = *shim.real->pMethods;
      self.methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
      self.methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
      };
      self.methods_.xWrite = [](sqlite3_file* f, const void* data, int amount,
                                sqlite3_int64 offset) {
        // Refused before the real layer is reached, so not even part of the data is written.
        if (Of(f).owner->failure_ == Failure::WriteFull) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
      };
      self.methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
      };
      self.methods_.xSync = [](sqlite3_file* f, int flags) {
        return Real(f)->pMethods->xSync(Real(f), flags);
      };
      self.methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
      };
      self.methods_.xLock = [](sqlite3_file* f, int level) {
        return Real(f)->pMethods->xLock(Real(f), level);
      };
      self.methods_.xUnlock = [](sqlite3_file* f, int level) {
        return Real(f)->pMethods->xUnlock(Real(f), level);
      };
      self.methods_.xCheckReservedLock = [](sqlite3_file* f, int* held) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), held);
      };
      self.methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
      };
      self.methods_.xSectorSize = [](sqlite3_file* f) {
        return Real(f)->pMethods->xSectorSize(Real(f));
      };
      self.methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
      };
      self.methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend,
                                 void volatile** out) {
        if (Of(f).owner->failure_ == Failure::ShmNoSpace) return SQLITE_IOERR_SHMSIZE;
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
      };
      self.methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      };
      self.methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      self.methods_.xShmUnmap = [](sqlite3_file* f, int remove) {
        return Real(f)->pMethods->xShmUnmap(Real(f), remove);
      };
      self.methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
      };
      self.methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
      };
      file->pMethods = &self.methods_;
    } else {
      file->pMethods = nullptr;
    }
    return rc;
  }

  static int GetLastError(sqlite3_vfs* vfs, int size, char* text) {
    FullDiskVfs& self = Of(vfs);
    // SQLite keeps the returned number as the system error of the failed call, where
    // sqlite3_system_errno finds it.
    if (self.failure_ == Failure::ShmNoSpace) return ENOSPC;
    return self.real_->xGetLastError(self.real_, size, text);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  Failure failure_ = Failure::None;
};

}  // namespace storage_test
