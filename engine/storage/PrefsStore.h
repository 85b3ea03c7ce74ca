#pragma once
// The persistent preferences store: int, float and text values under text
// keys, on SQLite. Every set is its own committed transaction, durable once it
// returns (a killed process loses nothing; another process sees the value at
// its next read). A get takes the caller's default when the key is absent and
// also when it was stored with another type: GetInt on a key holding a float
// gives the default, never a converted value. A set of another type replaces
// the old value and its type. Keys are never validated; the empty key and any
// UTF-8 text are fine.
//
// One store is an engine service: every engine starts with an in-memory one,
// and the app installs the file-backed one with
// Engine::AddService<PrefsStore>(PrefsStore::OpenFile(path)). Errors of single
// reads and writes are logged and never thrown. The store also carries the
// typed save file, kept in the same database.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/storage/PrefsEntry.h"
#include "engine/storage/PrefsFileSettings.h"

namespace engine {

class SaveFile;
class StorageDatabase;
class PrefsWriteJournal;

class PrefsStore : public EngineService {
 public:
  /// An empty store in memory (the standard service, and for tests).
  PrefsStore();
  ~PrefsStore() override;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  /// The store kept in the file at `path` (see StorageDatabase::OpenFile for
  /// what happens to a damaged file); throws StorageError when it cannot be opened.
  static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& path,
                                              const PrefsFileSettings& settings = {});
  /// A new, empty store in memory.
  static std::unique_ptr<PrefsStore> OpenInMemory();
  /// The running engine's store.
  static PrefsStore& Current();

  /// Stores an int under `key`; false (and an error logged) when it could not be written.
  bool SetInt(std::string_view key, int value);
  /// The int under `key`, or `defaultValue` when absent or not an int.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// Stores a float under `key`; false when it could not be written.
  bool SetFloat(std::string_view key, float value);
  /// The float under `key`, or `defaultValue` when absent or not a float.
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  /// Adds `delta` to the float stored under `key` in one step, so that what another
  /// process added meanwhile stays; stores `valueIfAbsent` when no float is there.
  /// False when it could not be written.
  bool AddFloat(std::string_view key, double delta, float valueIfAbsent);
  /// The same for an int, the sum held to [min, max] inside the same step.
  bool AddInt(std::string_view key, int delta, int valueIfAbsent, int min, int max);
  /// Stores text under `key`; false when it could not be written.
  bool SetString(std::string_view key, std::string_view value);
  /// The text under `key`, or `defaultValue` when absent or not text.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// Whether anything is stored under `key`, whatever its type.
  bool HasKey(std::string_view key) const;
  /// The type stored under `key`, or none.
  std::optional<PrefsType> TypeOf(std::string_view key) const;
  /// Removes `key`; nothing happens when it is absent.
  void DeleteKey(std::string_view key);
  /// Removes every preference (the save file keeps its values).
  void DeleteAll();
  /// Every stored preference, sorted by key (byte order of the UTF-8 text).
  std::vector<PrefsEntry> Entries() const;
  /// Changes with every change this store makes to its preferences (a set, a
  /// delete, the wipe, a restore, an undo) and differs between stores, so a
  /// value read under one revision still holds while the revision does. What
  /// other processes commit does not change it.
  std::uint64_t Revision() const { return revision_; }

  /// Whether the last write failed (a full disk, say): progress is not being saved.
  bool SavingBlocked() const;

  /// Makes every set so far safe against a power cut too: copies the
  /// write-ahead log into the main file with a sync to disk. For the app to
  /// call when the game goes to the background and when it quits.
  bool SyncToDisk();

  /// Starts a journal of this store's own writes (preferences and save file),
  /// for UndoOwnWrites; false (and an error line) when it cannot be kept.
  bool StartWriteJournal();
  /// Takes back the journaled writes, newest first, each only where the key
  /// still holds what this store wrote, so another process's commits stay
  /// (see PrefsWriteJournal); false (and an error line) when it could not.
  bool UndoOwnWrites();

  /// A byte copy of the whole database (preferences and save file).
  std::vector<unsigned char> Snapshot() const;
  /// Replaces the whole database with a snapshot taken before; false (and an
  /// error line) when it could not. This also wipes whatever other processes
  /// committed since the snapshot: only for a database no one else uses. A run
  /// that shares the player's file takes back its writes with UndoOwnWrites.
  bool Restore(const std::vector<unsigned char>& snapshot);

  /// Writes a consistent copy of the whole database (preferences and save file,
  /// values still in the write-ahead log included) to a new file at `target`,
  /// while other connections may go on writing. False, with an error line, when
  /// `target` already exists or cannot be written.
  bool CopyTo(const std::filesystem::path& target) const;
  /// The typed save file in the same database.
  SaveFile& File() { return *file_; }
  /// Where the data lives: the file path, or ":memory:".
  const std::string& Location() const;
  /// Whether this store lives in memory only.
  bool IsInMemory() const;
  /// Where a damaged file found at opening was moved; empty when none was.
  const std::filesystem::path& CorruptFileMovedTo() const;

 private:
  explicit PrefsStore(std::unique_ptr<StorageDatabase> database);
  struct Statements;
  template <class Bind>
  bool Write(std::string_view key, PrefsType type, Bind bindValue);
  template <class T, class Decode>
  T Read(std::string_view key, PrefsType type, T defaultValue, Decode decode) const;

  /// Gives the store a revision no store has had before.
  void Changed();

  std::uint64_t revision_ = 0;
  std::unique_ptr<StorageDatabase> db_;
  std::unique_ptr<Statements> sql_;
  std::unique_ptr<SaveFile> file_;
  // Last, so that its triggers go before the connection closes.
  std::unique_ptr<PrefsWriteJournal> journal_;
};

}  // namespace engine
