#pragma once
// A prepared SQLite statement owned for the life of the store that uses it,
// so a set or get costs a bind and a step instead of a parse. Every value goes
// in through a bound parameter; no key or value is ever spliced into SQL text.
//
// A statement left on a row keeps a read snapshot open, which would hide other
// processes' commits and block checkpoints: wrap each use in a ScopedReset.

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace engine {

class SqliteStatement {
 public:
  /// Prepares `sql` on `db`; throws StorageError naming the statement when it fails.
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// Binds text (kept by reference until the statement is reset) to parameter `index` (from 1).
  void BindText(int index, std::string_view text);
  /// Binds an integer to parameter `index`.
  void BindInt64(int index, std::int64_t value);
  /// Binds a floating-point number to parameter `index` (NaN is stored as NULL by SQLite).
  void BindDouble(int index, double value);
  /// Binds a copy of a value of any storage class to parameter `index`.
  void BindValue(int index, const sqlite3_value* value);

  /// Runs one step; returns SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();

  /// The storage class of column `index` of the current row (SQLITE_INTEGER, ...).
  int ColumnType(int index) const;
  /// Column `index` of the current row as an integer.
  std::int64_t ColumnInt64(int index) const;
  /// Column `index` of the current row as a floating-point number.
  double ColumnDouble(int index) const;
  /// Column `index` of the current row as text; valid until the next step or reset.
  std::string_view ColumnText(int index) const;
  /// A copy of column `index` of the current row, storage class and all; the
  /// caller frees it with sqlite3_value_free.
  sqlite3_value* DuplicateColumn(int index) const;

  /// Ends the current run and forgets the bindings.
  void Reset();
  /// Ends the current run and keeps the bindings, to run the same step again.
  void Rewind();

  /// Resets a statement when leaving the scope that used it.
  class ScopedReset {
   public:
    explicit ScopedReset(SqliteStatement& statement) : statement_(statement) { statement_.Reset(); }
    ~ScopedReset() { statement_.Reset(); }
    ScopedReset(const ScopedReset&) = delete;
    ScopedReset& operator=(const ScopedReset&) = delete;

   private:
    SqliteStatement& statement_;
  };

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
