#pragma once
// A journal of one connection's own writes to the preferences and the save
// file, so that a run can take back what it did without touching what other
// processes committed meanwhile. Each entry holds the key, the value (and type)
// before the write or its absence, and the value written or its absence. It
// is filled by temporary triggers inside each write's own transaction, so the
// "before" is exactly what the write replaced, even with another process
// writing at the same time; the journal lives in the connection's temporary
// database and vanishes with it.
//
// Undo walks the entries newest first and puts a key back only where it still
// holds what this connection wrote; a key another writer changed since keeps
// the other writer's value. (A value another writer set to exactly what this
// connection wrote cannot be told apart and is taken back too.)

#include <memory>

namespace engine {

class StorageDatabase;

class PrefsWriteJournal {
 public:
  /// Starts recording the writes made through `database`, which must outlive
  /// the journal; throws StorageError when the journal cannot be set up.
  explicit PrefsWriteJournal(StorageDatabase& database);
  /// Stops recording and forgets the entries.
  ~PrefsWriteJournal();
  PrefsWriteJournal(const PrefsWriteJournal&) = delete;
  PrefsWriteJournal& operator=(const PrefsWriteJournal&) = delete;

  /// Takes back the recorded writes in one transaction and empties the
  /// journal; false (and an error logged, nothing changed) when it could not.
  bool Undo();
  /// How many writes are recorded and not yet taken back.
  int Size() const;

 private:
  StorageDatabase& db_;
};

}  // namespace engine
