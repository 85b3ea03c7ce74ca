/*
 * Wraps one prepared statement: the constructor compiles it, then each run binds parameters,
 * steps, reads columns of the current row and resets. Text is bound by reference and read back as
 * a view into SQLite's memory, so neither may be relied on beyond the run it belongs to.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <string>

#include "engine/storage/StorageError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
    // Copied before the finalize, since later calls on the connection can replace the message. A
    // constructor that throws runs no destructor, so the cleanup happens here.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw StorageError("cannot prepare the storage statement \"" + std::string(sql) +
                       "\": " + message);
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

void SqliteStatement::BindText(int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would store as NULL
  // rather than as empty text.
  static const char kEmpty[] = "";
  sqlite3_bind_text(stmt_, index, text.data() ? text.data() : kEmpty, static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

void SqliteStatement::BindInt64(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
}

void SqliteStatement::BindValue(int index, const sqlite3_value* value) {
  sqlite3_bind_value(stmt_, index, value);
}

int SqliteStatement::Step() {
  return sqlite3_step(stmt_);
}

int SqliteStatement::ColumnType(int index) const {
  return sqlite3_column_type(stmt_, index);
}

std::int64_t SqliteStatement::ColumnInt64(int index) const {
  return sqlite3_column_int64(stmt_, index);
}

double SqliteStatement::ColumnDouble(int index) const {
  return sqlite3_column_double(stmt_, index);
}

std::string_view SqliteStatement::ColumnText(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // A NULL column gives an empty view. The text is fetched before its byte count, so that the
  // count is that of the UTF-8 form.
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

sqlite3_value* SqliteStatement::DuplicateColumn(int index) const {
  return sqlite3_value_dup(sqlite3_column_value(stmt_, index));
}

// Clearing the bindings also drops the pointers to bound text, which the caller may free
// afterwards.
void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

// Bound text must still be alive, since the next step reads it again.
void SqliteStatement::Rewind() {
  sqlite3_reset(stmt_);
}

}  // namespace engine
