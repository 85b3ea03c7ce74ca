/*
 * Keeps one row per key in the save_file table, with the name of the type it was saved as beside
 * the value. Typed saves go through Write and loads through Read, which take a small lambda to
 * bind or decode the value; the other calls step a prepared statement directly. All calls share
 * one set of statements, so each use sits in a ScopedReset, and a load copies its result out
 * before that scope ends.
 */
#include "engine/storage/SaveFile.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StorageDatabase.h"

namespace engine {

namespace {

// SQLite stores NaN as NULL and reads NULL back as 0.0, so NULL is turned into NaN again here;
// otherwise a saved NaN would load as zero.
double ColumnReal(const SqliteStatement& s, int index) {
  return s.ColumnType(index) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                            : s.ColumnDouble(index);
}

}  // namespace

// Prepared while the SaveFile is built, so the save_file table must exist by then; a statement
// that cannot be prepared throws StorageError out of the constructor. The upsert replaces the type
// along with the value: saving a float over an int leaves one row of type float.
struct SaveFile::Statements {
  explicit Statements(sqlite3* db)
      : set(db,
            "INSERT INTO save_file (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"),
        get(db, "SELECT type, value FROM save_file WHERE key = ?1"),
        remove(db, "DELETE FROM save_file WHERE key = ?1"),
        removeAll(db, "DELETE FROM save_file"),
        keys(db, "SELECT key FROM save_file ORDER BY key") {}
  SqliteStatement set, get, remove, removeAll, keys;
};

SaveFile::SaveFile(StorageDatabase& database)
    : db_(database), sql_(std::make_unique<Statements>(database.Handle())) {}

SaveFile::~SaveFile() = default;

SaveFile& SaveFile::Current() {
  return PrefsStore::Current().File();
}

// bindValue fills parameter 3, after the key and type in 1 and 2. Text is bound by reference, so
// what it points to must stay alive until scope resets the statement on return.
template <class Bind>
bool SaveFile::Write(std::string_view key, const char* type, Bind bindValue) {
  SqliteStatement::ScopedReset scope(sql_->set);
  sql_->set.BindText(1, key);
  sql_->set.BindText(2, type);
  bindValue(sql_->set);
  // StepWrite may rewind and step a second time when the disk is full, which relies on the
  // bindings still being in place.
  return db_.StepWrite(sql_->set, "\"" + std::string(key) + "\" of the save file");
}

// A null type accepts a row of any type. decode runs only on a row that passed the type check, and
// is handed the default so that it can fall back on it.
template <class T, class Decode>
T SaveFile::Read(std::string_view key, const char* type, T defaultValue, Decode decode) const {
  SqliteStatement& get = sql_->get;
  SqliteStatement::ScopedReset scope(get);
  get.BindText(1, key);
  const int rc = get.Step();
  if (rc == SQLITE_ROW) {
    // LoadInt on a bool row stops here: both types hold integers, but "bool" is not "int".
    if (type && get.ColumnText(0) != type) return defaultValue;
    return decode(get, std::move(defaultValue));
  }
  if (rc != SQLITE_DONE)
    Log::Error("could not load \"" + std::string(key) + "\" from the save file " + db_.Location() +
               ": " + db_.LastError() + "; using the default");
  return defaultValue;
}

bool SaveFile::SaveInt(std::string_view key, int value) {
  return Write(key, "int", [value](SqliteStatement& s) { s.BindInt64(3, value); });
}

int SaveFile::LoadInt(std::string_view key, int defaultValue) const {
  return Read(key, "int", defaultValue, [](const SqliteStatement& s, int fallback) {
    // The column holds 64 bits: 3000000000 does not fit a 32-bit int and gives the fallback, where
    // a plain cast would wrap to -1294967296.
    const std::int64_t v = s.ColumnInt64(1);
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
               ? static_cast<int>(v)
               : fallback;
  });
}

bool SaveFile::SaveFloat(std::string_view key, float value) {
  return Write(key, "float", [value](SqliteStatement& s) { s.BindDouble(3, value); });
}

float SaveFile::LoadFloat(std::string_view key, float defaultValue) const {
  return Read(key, "float", defaultValue,
              [](const SqliteStatement& s, float) { return static_cast<float>(ColumnReal(s, 1)); });
}

bool SaveFile::SaveDouble(std::string_view key, double value) {
  return Write(key, "double", [value](SqliteStatement& s) { s.BindDouble(3, value); });
}

double SaveFile::LoadDouble(std::string_view key, double defaultValue) const {
  return Read(key, "double", defaultValue,
              [](const SqliteStatement& s, double) { return ColumnReal(s, 1); });
}

bool SaveFile::SaveBool(std::string_view key, bool value) {
  return Write(key, "bool", [value](SqliteStatement& s) { s.BindInt64(3, value ? 1 : 0); });
}

bool SaveFile::LoadBool(std::string_view key, bool defaultValue) const {
  return Read(key, "bool", defaultValue,
              [](const SqliteStatement& s, bool) { return s.ColumnInt64(1) != 0; });
}

bool SaveFile::SaveString(std::string_view key, std::string_view value) {
  return Write(key, "string", [value](SqliteStatement& s) { s.BindText(3, value); });
}

std::string SaveFile::LoadString(std::string_view key, std::string_view defaultValue) const {
  return Read(key, "string", std::string(defaultValue),
              [](const SqliteStatement& s, std::string) { return std::string(s.ColumnText(1)); });
}

bool SaveFile::SaveJson(std::string_view key, const nlohmann::json& value) {
  // Without the replace handler, dump throws on invalid UTF-8. The text is a local here because
  // the statement refers to it until Write returns.
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return Write(key, "json", [&text](SqliteStatement& s) { s.BindText(3, text); });
}

nlohmann::json SaveFile::Load(std::string_view key, nlohmann::json defaultValue) const {
  return Read(key, nullptr, std::move(defaultValue),
              [key](const SqliteStatement& s, nlohmann::json fallback) -> nlohmann::json {
                const std::string_view type = s.ColumnText(0);
                if (type == "int") return s.ColumnInt64(1);
                if (type == "float" || type == "double") return ColumnReal(s, 1);
                if (type == "bool") return s.ColumnInt64(1) != 0;
                if (type == "string") return std::string(s.ColumnText(1));
                // Only the json type is left by now. With exceptions switched off, bad text yields
                // a discarded value instead of a throw.
                auto parsed = nlohmann::json::parse(s.ColumnText(1), nullptr, false);
                if (!parsed.is_discarded()) return parsed;
                Log::Error("the saved value \"" + std::string(key) +
                           "\" is not valid JSON; using the default");
                return fallback;
              });
}

bool SaveFile::Has(std::string_view key) const {
  SqliteStatement::ScopedReset scope(sql_->get);
  sql_->get.BindText(1, key);
  return sql_->get.Step() == SQLITE_ROW;
}

void SaveFile::Delete(std::string_view key) {
  SqliteStatement::ScopedReset scope(sql_->remove);
  sql_->remove.BindText(1, key);
  if (sql_->remove.Step() != SQLITE_DONE)
    Log::Error("could not delete \"" + std::string(key) + "\" from the save file " +
               db_.Location() + ": " + db_.LastError());
}

void SaveFile::DeleteAll() {
  SqliteStatement::ScopedReset scope(sql_->removeAll);
  if (sql_->removeAll.Step() != SQLITE_DONE)
    Log::Error("could not clear the save file " + db_.Location() + ": " + db_.LastError());
}

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::string> keys;
  // The view from ColumnText ends with the next Step, so each key is copied into its own string
  // first.
  SqliteStatement::ScopedReset scope(sql_->keys);
  while (sql_->keys.Step() == SQLITE_ROW) keys.emplace_back(sql_->keys.ColumnText(0));
  return keys;
}

}  // namespace engine
