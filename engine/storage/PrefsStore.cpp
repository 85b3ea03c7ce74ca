/*
 * Keeps preferences as rows of key, type name and value in an SQLite table, reached through
 * statements that the store holds for its lifetime. Setters go through Write and typed getters
 * through Read, which share the key binding and error reports and leave each value's encoding to a
 * small lambda. Operations that modify data take a new revision before touching the database, so a
 * reader can tell that values it remembered may be stale. Copy, snapshot and restore work on the
 * same connection, so no statement may be left half stepped when they start.
 */
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsWriteJournal.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StorageDatabase.h"
#include "engine/storage/StorageError.h"

namespace engine {

namespace {

// Inverse of PrefsTypeName; a name outside the three known ones gives nullopt, and each caller
// decides what that means.
std::optional<PrefsType> ParseType(std::string_view text) {
  for (PrefsType type : {PrefsType::Int, PrefsType::Float, PrefsType::String})
    if (PrefsTypeName(type) == text) return type;
  return std::nullopt;
}

// SQLite integers are 64 bits wide, so a stored 3000000000 is valid there but exceeds the int
// maximum of 2147483647 and must be caught before the cast.
bool FitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A float comes back as NULL when it was NaN (SQLite keeps no NaN).
float ColumnFloat(const SqliteStatement& s, int index) {
  return s.ColumnType(index) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                            : static_cast<float>(s.ColumnDouble(index));
}

}  // namespace

// In the two add statements, ?3 is the value for an absent key and ?4 the delta. With ?3 = 10 and
// ?4 = 5, an absent key becomes 10, not 15, while a held 10 becomes 15. The CASE sees the row's
// old type, because SQLite evaluates the right-hand sides before assigning, so a key of another
// type restarts at ?3. The float form also restarts from NULL (a stored NaN), since NULL plus a
// delta would stay NULL.
struct PrefsStore::Statements {
  explicit Statements(sqlite3* db)
      : set(db,
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"),
        add(db,
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET value = CASE WHEN type = ?2 AND value IS NOT NULL "
            "THEN value + ?4 ELSE ?3 END, type = ?2"),
        addInt(db,
               "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (key) DO UPDATE SET value = CASE WHEN type = ?2 "
               "THEN MAX(?5, MIN(?6, value + ?4)) ELSE ?3 END, type = ?2"),
        get(db, "SELECT type, value FROM prefs WHERE key = ?1"),
        remove(db, "DELETE FROM prefs WHERE key = ?1"),
        removeAll(db, "DELETE FROM prefs"),
        list(db, "SELECT key, type, value FROM prefs ORDER BY key") {}
  SqliteStatement set, add, addInt, get, remove, removeAll, list;
};

PrefsStore::PrefsStore() : PrefsStore(StorageDatabase::OpenInMemory()) {}

// The statements and the SaveFile are built from *db_, so db_ has to be declared before them in
// the class: members are initialised in declaration order and destroyed in reverse.
PrefsStore::PrefsStore(std::unique_ptr<StorageDatabase> database)
    : db_(std::move(database)),
      sql_(std::make_unique<Statements>(db_->Handle())),
      file_(std::make_unique<SaveFile>(*db_)) {
  // Gives a new store its own revision before any write; the counter hands out 1 first, so 0 never
  // names a state.
  Changed();
}

void PrefsStore::Changed() {
  // One count for every store, so a reader's remembered revision never
  // matches another store (or a new one at the same address).
  static std::atomic<std::uint64_t> revisions{0};
  revision_ = ++revisions;
}

// Defaulted here, where Statements is a complete type, as deleting it through its unique_ptr
// requires.
PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& path,
                                                 const PrefsFileSettings& settings) {
  return std::unique_ptr<PrefsStore>(new PrefsStore(StorageDatabase::OpenFile(path, settings)));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  return std::make_unique<PrefsStore>();
}

PrefsStore& PrefsStore::Current() {
  return Engine::Current().Service<PrefsStore>();
}

// Common path of the plain setters. The callback must bind parameter 3, the value; key and type
// name are bound here. Setting a key that exists replaces both its type and its value, so a
// preference can change type.
template <class Bind>
bool PrefsStore::Write(std::string_view key, PrefsType type, Bind bindValue) {
  // Taken before the outcome is known: a failed write also moves the revision, which costs a
  // reader one needless reload but never hides a change.
  Changed();
  SqliteStatement::ScopedReset scope(sql_->set);
  sql_->set.BindText(1, key);
  sql_->set.BindText(2, PrefsTypeName(type));
  bindValue(sql_->set);
  return db_->StepWrite(sql_->set, "the preference \"" + std::string(key) + "\"");
}

// Common path of the typed getters. The default is returned for an absent key, for a key stored
// under another type (no conversion is tried) and for a read error, of which only the last is
// logged.
template <class T, class Decode>
T PrefsStore::Read(std::string_view key, PrefsType type, T defaultValue, Decode decode) const {
  SqliteStatement& get = sql_->get;
  SqliteStatement::ScopedReset scope(get);
  get.BindText(1, key);
  const int rc = get.Step();
  if (rc == SQLITE_ROW) {
    if (get.ColumnText(0) != PrefsTypeName(type)) return defaultValue;
    // Decoding happens while the row is still current; the result must own its data, because
    // SQLite's column text does not outlive the reset.
    return decode(get, defaultValue);
  }
  if (rc != SQLITE_DONE)
    Log::Error("could not read the preference \"" + std::string(key) + "\" from " +
               db_->Location() + ": " + db_->LastError() + "; using the default");
  return defaultValue;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
  return Write(key, PrefsType::Int, [value](SqliteStatement& s) { s.BindInt64(3, value); });
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return Read(key, PrefsType::Int, defaultValue, [](const SqliteStatement& s, int fallback) {
    const std::int64_t v = s.ColumnInt64(1);
    return FitsInt(v) ? static_cast<int>(v) : fallback;
  });
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
  return Write(key, PrefsType::Float, [value](SqliteStatement& s) { s.BindDouble(3, value); });
}

// A stored NaN comes back as NaN, not as the default, which is why the lambda ignores its
// fallback.
float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read(key, PrefsType::Float, defaultValue,
              [](const SqliteStatement& s, float) { return ColumnFloat(s, 1); });
}

bool PrefsStore::AddFloat(std::string_view key, double delta, float valueIfAbsent) {
  Changed();
  // One statement is one transaction: the read and the write cannot be split by
  // another process's commit.
  SqliteStatement& add = sql_->add;
  SqliteStatement::ScopedReset scope(add);
  add.BindText(1, key);
  add.BindText(2, PrefsTypeName(PrefsType::Float));
  add.BindDouble(3, valueIfAbsent);
  add.BindDouble(4, delta);
  return db_->StepWrite(add, "the preference \"" + std::string(key) + "\"");
}

// The sum is computed in SQLite's 64-bit integers and then clamped, so it cannot overflow an int:
// a held 95 with delta 10 and range 0 to 100 gives MIN(100, 105) = 100, then MAX(0, 100) = 100.
// The clamp covers only the sum; valueIfAbsent is stored as given.
bool PrefsStore::AddInt(std::string_view key, int delta, int valueIfAbsent, int min, int max) {
  Changed();
  SqliteStatement& add = sql_->addInt;
  SqliteStatement::ScopedReset scope(add);
  add.BindText(1, key);
  add.BindText(2, PrefsTypeName(PrefsType::Int));
  add.BindInt64(3, valueIfAbsent);
  add.BindInt64(4, delta);
  add.BindInt64(5, min);
  add.BindInt64(6, max);
  return db_->StepWrite(add, "the preference \"" + std::string(key) + "\"");
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, PrefsType::String, [value](SqliteStatement& s) { s.BindText(3, value); });
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Read(
      key, PrefsType::String, std::string(defaultValue),
      [](const SqliteStatement& s, const std::string&) { return std::string(s.ColumnText(1)); });
}

bool PrefsStore::HasKey(std::string_view key) const {
  return TypeOf(key).has_value();
}

// An absent key, a failed read and an unknown type name all give nullopt, so HasKey answers false
// for each of them.
std::optional<PrefsType> PrefsStore::TypeOf(std::string_view key) const {
  SqliteStatement& get = sql_->get;
  SqliteStatement::ScopedReset scope(get);
  get.BindText(1, key);
  if (get.Step() != SQLITE_ROW) return std::nullopt;
  return ParseType(get.ColumnText(0));
}

void PrefsStore::DeleteKey(std::string_view key) {
  Changed();
  SqliteStatement::ScopedReset scope(sql_->remove);
  sql_->remove.BindText(1, key);
  // Deleting a key that does not exist also ends in SQLITE_DONE, so it is not reported as an
  // error.
  if (sql_->remove.Step() != SQLITE_DONE)
    Log::Error("could not delete the preference \"" + std::string(key) + "\" from " +
               db_->Location() + ": " + db_->LastError());
}

void PrefsStore::DeleteAll() {
  Changed();
  SqliteStatement::ScopedReset scope(sql_->removeAll);
  if (sql_->removeAll.Step() != SQLITE_DONE)
    Log::Error("could not delete the preferences in " + db_->Location() + ": " + db_->LastError());
}

std::vector<PrefsEntry> PrefsStore::Entries() const {
  std::vector<PrefsEntry> entries;
  SqliteStatement& list = sql_->list;
  SqliteStatement::ScopedReset scope(list);
  int rc;
  while ((rc = list.Step()) == SQLITE_ROW) {
    PrefsEntry entry{std::string(list.ColumnText(0)), 0};
    // A row whose type name is unknown is listed as text rather than dropped.
    switch (ParseType(list.ColumnText(1)).value_or(PrefsType::String)) {
      case PrefsType::Int:
        // The schema keeps ints integral; one out of the int range was not
        // written by this game and reads as 0, as GetInt would give its default.
        entry.value = FitsInt(list.ColumnInt64(2)) ? static_cast<int>(list.ColumnInt64(2)) : 0;
        break;
      case PrefsType::Float:
        entry.value = ColumnFloat(list, 2);
        break;
      case PrefsType::String:
        entry.value = std::string(list.ColumnText(2));
        break;
    }
    entries.push_back(std::move(entry));
  }
  // The loop ends on any result but a row; after an error the entries read so far are still
  // returned.
  if (rc != SQLITE_DONE)
    Log::Error("could not list the preferences in " + db_->Location() + ": " + db_->LastError());
  return entries;
}

bool PrefsStore::SyncToDisk() {
  if (db_->IsInMemory()) return true;
  // A passive checkpoint syncs the log before copying it; it never waits for
  // readers in other processes, and what it cannot copy yet stays synced in the log.
  if (sqlite3_wal_checkpoint_v2(db_->Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                nullptr) == SQLITE_OK)
    return true;
  Log::Error("could not sync the preferences file " + db_->Location() +
             " to disk: " + db_->LastError());
  return false;
}

bool PrefsStore::SavingBlocked() const {
  return db_->SavingBlocked();
}

const std::string& PrefsStore::Location() const {
  return db_->Location();
}

bool PrefsStore::IsInMemory() const {
  return db_->IsInMemory();
}

const std::filesystem::path& PrefsStore::CorruptFileMovedTo() const {
  return db_->CorruptFileMovedTo();
}

// Repeated calls keep the running journal. If creating it throws, journal_ stays null, so a later
// call can try again and UndoOwnWrites keeps refusing.
bool PrefsStore::StartWriteJournal() {
  if (journal_) return true;
  try {
    journal_ = std::make_unique<PrefsWriteJournal>(*db_);
    return true;
  } catch (const StorageError& e) {
    Log::Error(e.what());
    return false;
  }
}

bool PrefsStore::UndoOwnWrites() {
  if (!journal_) {
    Log::Error("no journal of the writes to " + db_->Location() +
               " was kept, so none can be taken back; start it with StartWriteJournal first");
    return false;
  }
  Changed();
  return journal_->Undo();
}

// Refuses any existing target, even an empty file, which VACUUM INTO itself would accept. The
// error_code overload keeps a failed lookup from throwing; the copy is then attempted and reports
// its own error.
bool PrefsStore::CopyTo(const std::filesystem::path& target) const {
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) {
    Log::Error("prefs: not copying " + db_->Location() + " to " + target.string() +
               ": a file of that name exists already; choose a new name");
    return false;
  }
  // VACUUM INTO reads inside one transaction, so the copy is a snapshot that
  // includes what sits in the log, and writers elsewhere are never blocked.
  const std::string targetText = target.string();
  // VACUUM fails while another statement on this connection is in progress, so the other methods
  // must have reset theirs by now.
  SqliteStatement copy(db_->Handle(), "VACUUM INTO ?1");
  copy.BindText(1, targetText);
  if (copy.Step() == SQLITE_DONE) return true;
  Log::Error("prefs: could not copy " + db_->Location() + " to " + target.string() + ": " +
             db_->LastError() + "; check that the folder is writable and has space");
  return false;
}

// Returns the database image as bytes for Restore, or an empty vector when SQLite cannot produce
// one. The buffer belongs to SQLite's allocator, so it is copied and then released with
// sqlite3_free.
std::vector<unsigned char> PrefsStore::Snapshot() const {
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db_->Handle(), "main", &size, 0);
  if (!bytes) return {};
  std::vector<unsigned char> copy(bytes, bytes + size);
  sqlite3_free(bytes);
  return copy;
}

bool PrefsStore::Restore(const std::vector<unsigned char>& snapshot) {
  Changed();
  // Load the snapshot into a scratch connection, then copy it page by page over
  // the live database with the backup API, which keeps the file's own settings.
  sqlite3* scratch = nullptr;
  if (sqlite3_open(":memory:", &scratch) != SQLITE_OK) {
    // A failed open can still leave a handle to release, and closing a null one does nothing.
    sqlite3_close(scratch);
    Log::Error("prefs: could not restore " + db_->Location() + ": no scratch database");
    return false;
  }
  bool ok = true;
  if (!snapshot.empty()) {
    // Allocated with SQLite's own allocator because FREEONCLOSE hands the buffer over: SQLite
    // frees it when scratch closes, or at once if the deserialize fails, so it must not be freed
    // here.
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(snapshot.size()));
    std::copy(snapshot.begin(), snapshot.end(), bytes);
    // The file is in WAL mode; an in-memory image must say "rollback journal"
    // (header bytes 18 and 19) or it will not open.
    if (snapshot.size() > 19) bytes[18] = bytes[19] = 1;
    const auto size = static_cast<sqlite3_int64>(snapshot.size());
    ok = sqlite3_deserialize(scratch, "main", bytes, size, size,
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) ==
         SQLITE_OK;
  }
  if (ok) {
    sqlite3_backup* backup = sqlite3_backup_init(db_->Handle(), "main", scratch, "main");
    // A page count of -1 copies everything in a single step, so any result but SQLITE_DONE, such
    // as a busy database, counts as failure.
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // Finish stands left of the && so that it runs even after a failed step. It returns SQLITE_OK
    // for a null backup, so the earlier ok must be kept in the result.
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  }
  // Closed only after the backup is finished, since the backup reads from this connection.
  sqlite3_close(scratch);
  if (!ok) Log::Error("prefs: could not restore " + db_->Location() + ": " + db_->LastError());
  return ok;
}

}  // namespace engine
