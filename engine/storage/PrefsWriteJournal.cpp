/*
 * Records what one connection writes to the preferences and save file tables, and can put the
 * earlier values back. The constructor installs a temporary table with its triggers and the
 * destructor drops them; in between SQLite fills the journal itself, so the code that writes needs
 * no call into this class. Undo works in phases inside one transaction: it copies all entries out,
 * tests and restores key by key, then clears the journal and commits. Values travel as
 * sqlite3_value copies, so no conversion to a C++ type can change them on the way.
 */
#include "engine/storage/PrefsWriteJournal.h"

#include <sqlite3.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StorageDatabase.h"
#include "engine/storage/StorageError.h"

namespace engine {

namespace {

// Columns without a declared type, so every value is kept exactly as stored.
// The triggers belong to the temporary schema: other connections never see
// them and never record anything.
constexpr const char* kSetUp = R"sql(
PRAGMA temp_store = MEMORY;
CREATE TEMP TABLE IF NOT EXISTS write_journal (
  entry INTEGER PRIMARY KEY,
  tableName TEXT NOT NULL,
  key,
  hadBefore INTEGER NOT NULL, beforeType, beforeValue,
  hadAfter INTEGER NOT NULL, afterType, afterValue
);
CREATE TEMP TRIGGER IF NOT EXISTS journal_prefs_insert AFTER INSERT ON main.prefs BEGIN
  INSERT INTO write_journal (tableName, key, hadBefore, beforeType, beforeValue, hadAfter,
                             afterType, afterValue)
  VALUES ('prefs', new.key, 0, NULL, NULL, 1, new.type, new.value);
END;
CREATE TEMP TRIGGER IF NOT EXISTS journal_prefs_update AFTER UPDATE ON main.prefs BEGIN
  INSERT INTO write_journal (tableName, key, hadBefore, beforeType, beforeValue, hadAfter,
                             afterType, afterValue)
  VALUES ('prefs', new.key, 1, old.type, old.value, 1, new.type, new.value);
END;
CREATE TEMP TRIGGER IF NOT EXISTS journal_prefs_delete AFTER DELETE ON main.prefs BEGIN
  INSERT INTO write_journal (tableName, key, hadBefore, beforeType, beforeValue, hadAfter,
                             afterType, afterValue)
  VALUES ('prefs', old.key, 1, old.type, old.value, 0, NULL, NULL);
END;
CREATE TEMP TRIGGER IF NOT EXISTS journal_save_insert AFTER INSERT ON main.save_file BEGIN
  INSERT INTO write_journal (tableName, key, hadBefore, beforeType, beforeValue, hadAfter,
                             afterType, afterValue)
  VALUES ('save_file', new.key, 0, NULL, NULL, 1, new.type, new.value);
END;
CREATE TEMP TRIGGER IF NOT EXISTS journal_save_update AFTER UPDATE ON main.save_file BEGIN
  INSERT INTO write_journal (tableName, key, hadBefore, beforeType, beforeValue, hadAfter,
                             afterType, afterValue)
  VALUES ('save_file', new.key, 1, old.type, old.value, 1, new.type, new.value);
END;
CREATE TEMP TRIGGER IF NOT EXISTS journal_save_delete AFTER DELETE ON main.save_file BEGIN
  INSERT INTO write_journal (tableName, key, hadBefore, beforeType, beforeValue, hadAfter,
                             afterType, afterValue)
  VALUES ('save_file', old.key, 1, old.type, old.value, 0, NULL, NULL);
END;
)sql";

// The triggers go before the table they insert into; the other way round, a write in between would
// fire a trigger with no table and fail. The temp prefix keeps the drops away from anything of the
// same name in the main database.
constexpr const char* kTearDown = R"sql(
DROP TRIGGER IF EXISTS temp.journal_prefs_insert;
DROP TRIGGER IF EXISTS temp.journal_prefs_update;
DROP TRIGGER IF EXISTS temp.journal_prefs_delete;
DROP TRIGGER IF EXISTS temp.journal_save_insert;
DROP TRIGGER IF EXISTS temp.journal_save_update;
DROP TRIGGER IF EXISTS temp.journal_save_delete;
DROP TABLE IF EXISTS temp.write_journal;
)sql";

// One journal entry, its values copied out of SQLite unchanged.
struct Entry {
  std::string table;
  // These pointers are owned, yet copying an Entry copies only the pointers. The copies kept in
  // the vector are the ones to fill and to release with Free. Starting as null lets a half-filled
  // entry be freed too.
  sqlite3_value* key = nullptr;
  // Needed beside the value, because a NULL is ambiguous: it stands for a missing row, but also
  // for a stored NaN. An insert is recorded as 0 and 1 (before, after), an update as 1 and 1, a
  // delete as 1 and 0.
  bool hadBefore = false;
  sqlite3_value* beforeType = nullptr;
  sqlite3_value* beforeValue = nullptr;
  bool hadAfter = false;
  sqlite3_value* afterType = nullptr;
  sqlite3_value* afterValue = nullptr;
};

// Freeing a null value does nothing, so entries that were only partly filled are fine. The list is
// cleared so that no pointer can be freed twice.
void Free(std::vector<Entry>& entries) {
  for (Entry& e : entries) {
    for (sqlite3_value* v : {e.key, e.beforeType, e.beforeValue, e.afterType, e.afterValue})
      sqlite3_value_free(v);
  }
  entries.clear();
}

// The statements that test and put back one key of one table.
struct TableStatements {
  // A table name cannot be a bound parameter, so it is joined into the text; the callers pass only
  // the two fixed names. The test uses IS and not =, because NULL = NULL is not true in SQL and a
  // NaN, stored as NULL, would never be recognised.
  TableStatements(sqlite3* db, const std::string& table)
      : holds(db, ("SELECT EXISTS (SELECT 1 FROM main." + table +
                   " WHERE key = ?1 AND type IS ?2 AND value IS ?3)")
                      .c_str()),
        lacks(db, ("SELECT NOT EXISTS (SELECT 1 FROM main." + table + " WHERE key = ?1)").c_str()),
        put(db, ("INSERT INTO main." + table +
                 " (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE SET "
                 "type = excluded.type, value = excluded.value")
                    .c_str()),
        remove(db, ("DELETE FROM main." + table + " WHERE key = ?1").c_str()) {}
  SqliteStatement holds, lacks, put, remove;
};

// Runs a statement that answers one integer; -1 on error.
int AnswerOf(SqliteStatement& statement) {
  // Does not reset the statement; the caller does that or destroys it. The -1 cannot be confused
  // with a yes, a no or a count.
  return statement.Step() == SQLITE_ROW ? static_cast<int>(statement.ColumnInt64(0)) : -1;
}

}  // namespace

// One journal at a time per connection: the table and trigger names are fixed, so a second one
// would share them and the first to be destroyed would drop them for both.
PrefsWriteJournal::PrefsWriteJournal(StorageDatabase& database) : db_(database) {
  if (sqlite3_exec(db_.Handle(), kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw StorageError("cannot keep a journal of the writes to " + db_.Location() + ": " +
                       db_.LastError());
}

PrefsWriteJournal::~PrefsWriteJournal() {
  // The result is dropped, as a destructor has no way to report it.
  sqlite3_exec(db_.Handle(), kTearDown, nullptr, nullptr, nullptr);
}

// Counts writes and not keys: setting one key three times gives 3. An error gives -1.
int PrefsWriteJournal::Size() const {
  SqliteStatement count(db_.Handle(), "SELECT count(*) FROM temp.write_journal");
  return AnswerOf(count);
}

// Going backwards unwinds repeated writes step by step. Say a key held 5 and this run set 7, then
// 9: the newest entry finds 9 and puts back 7, the next finds 7 and puts back 5. Had another
// process set 8 meanwhile, neither entry would match and 8 would stay.
bool PrefsWriteJournal::Undo() {
  sqlite3* db = db_.Handle();
  // The write lock first: no other writer can slip in between the test of a
  // key and putting it back.
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // No transaction was opened, so this path returns without a rollback.
    Log::Error("could not take back this run's writes to " + db_.Location() + ": " +
               db_.LastError() + "; they stay in the file");
    return false;
  }
  // Filled completely before the first key is put back, because putting back fires the triggers
  // and adds rows to the table being read.
  std::vector<Entry> entries;
  bool ok = true;
  // A StorageError in here only clears `ok`, so the entries are still freed and the transaction is
  // still ended below.
  try {
    SqliteStatement list(db,
                         "SELECT tableName, key, hadBefore, beforeType, beforeValue, hadAfter, "
                         "afterType, afterValue FROM temp.write_journal ORDER BY entry DESC");
    int rc;
    while ((rc = list.Step()) == SQLITE_ROW) {
      // The statement's own values are only valid until the next step.
      Entry e;
      e.table = std::string(list.ColumnText(0));
      e.hadBefore = list.ColumnInt64(2) != 0;
      e.hadAfter = list.ColumnInt64(5) != 0;
      // Stored before its values are duplicated, so that Free finds the copies already made if a
      // later one fails.
      entries.push_back(e);
      Entry& kept = entries.back();
      kept.key = list.DuplicateColumn(1);
      kept.beforeType = list.DuplicateColumn(3);
      kept.beforeValue = list.DuplicateColumn(4);
      kept.afterType = list.DuplicateColumn(6);
      kept.afterValue = list.DuplicateColumn(7);
      // A null pointer means the copy failed. An SQL NULL is a real value object and passes this
      // test.
      if (!kept.key || !kept.beforeType || !kept.beforeValue || !kept.afterType || !kept.afterValue)
        throw StorageError("out of memory while reading the journal");
    }
    // Any other code means the list is incomplete; the loop below then stops before it changes a
    // key.
    ok = rc == SQLITE_DONE;
    TableStatements prefs(db, "prefs");
    TableStatements saves(db, "save_file");
    for (const Entry& e : entries) {
      if (!ok) break;
      TableStatements& t = e.table == "prefs" ? prefs : saves;
      // Only a key still holding what this run left there is put back.
      int stillOurs;
      // After a set, the row must still hold the written type and value; after a delete, the key
      // must still be absent.
      if (e.hadAfter) {
        SqliteStatement::ScopedReset scope(t.holds);
        t.holds.BindValue(1, e.key);
        t.holds.BindValue(2, e.afterType);
        t.holds.BindValue(3, e.afterValue);
        stillOurs = AnswerOf(t.holds);
      } else {
        SqliteStatement::ScopedReset scope(t.lacks);
        t.lacks.BindValue(1, e.key);
        stillOurs = AnswerOf(t.lacks);
      }
      if (stillOurs < 0) ok = false;
      // A 0 is no failure: another writer changed the key, and it is left alone. An error (-1)
      // leaves here as well, and the next pass stops on `ok`.
      if (stillOurs != 1) continue;
      // The upsert both resets a changed row and creates a deleted one again. A key that did not
      // exist before the write is removed.
      if (e.hadBefore) {
        SqliteStatement::ScopedReset scope(t.put);
        t.put.BindValue(1, e.key);
        t.put.BindValue(2, e.beforeType);
        t.put.BindValue(3, e.beforeValue);
        ok = t.put.Step() == SQLITE_DONE;
      } else {
        SqliteStatement::ScopedReset scope(t.remove);
        t.remove.BindValue(1, e.key);
        ok = t.remove.Step() == SQLITE_DONE;
      }
    }
    // The entries the undo itself just made go too.
    if (ok)
      ok = sqlite3_exec(db, "DELETE FROM temp.write_journal", nullptr, nullptr, nullptr) ==
           SQLITE_OK;
  } catch (const StorageError& e) {
    Log::Error(e.what());
    ok = false;
  }
  Free(entries);
  // The statements of the try block are destroyed by now, so none of them is still open when the
  // transaction commits.
  if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // Copied before the ROLLBACK, which would replace the connection's last error.
  const std::string reason = db_.LastError();
  // A failed COMMIT can leave the transaction open, so this covers that case too. The temporary
  // table is rolled back with the rest, so the journal keeps its entries and Undo can be called
  // again.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  Log::Error("could not take back this run's writes to " + db_.Location() + ": " + reason +
             "; they stay in the file");
  return false;
}

}  // namespace engine
