#include "engine/storage/StorageDatabase.h"

#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageFileLock.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The type column says what the caller stored; the checks keep the value's
// storage class in line with it. A float NaN is stored by SQLite as NULL.
constexpr const char* kCreateSchema = R"sql(
CREATE TABLE IF NOT EXISTS prefs (
  key   TEXT PRIMARY KEY NOT NULL,
  type  TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),
  value,
  CHECK ((type = 'int' AND typeof(value) = 'integer') OR
         (type = 'float' AND typeof(value) IN ('real', 'null')) OR
         (type = 'string' AND typeof(value) = 'text'))
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS save_file (
  key   TEXT PRIMARY KEY NOT NULL,
  type  TEXT NOT NULL CHECK (type IN ('int', 'float', 'double', 'bool', 'string', 'json')),
  value,
  CHECK ((type IN ('int', 'bool') AND typeof(value) = 'integer') OR
         (type IN ('float', 'double') AND typeof(value) IN ('real', 'null')) OR
         (type IN ('string', 'json') AND typeof(value) = 'text'))
) WITHOUT ROWID;
PRAGMA user_version = 1;
)sql";

// The tables the game reads, and the columns each must have; `key` must be
// the primary key, or the stores' upsert has no conflict target.
constexpr std::array<const char*, 2> kTables = {"prefs", "save_file"};
constexpr std::array<const char*, 3> kColumns = {"key", "type", "value"};

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

enum class Outcome { Ok, Corrupt, Busy, DiskFull, Failed };

struct Attempt {
  Outcome outcome = Outcome::Failed;
  sqlite3* db = nullptr;
  std::string reason;
};

bool IsCorruptCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a query and collects the first column of every row as text.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return rc;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    rows.emplace_back(text ? text : "");
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt Fail(sqlite3* db, Outcome outcome, std::string reason) {
  sqlite3_close_v2(db);
  return {outcome, nullptr, std::move(reason)};
}

// Classifies an error from a step of the opening: damage to the file, another
// process holding it locked, a full disk, or trouble reaching it.
Attempt FailFromCode(sqlite3* db, int rc, const std::string& what) {
  std::string reason = what + ": " + sqlite3_errmsg(db);
  const int primary = rc & 0xff;
  Outcome outcome = Outcome::Failed;
  if (IsCorruptCode(rc))
    outcome = Outcome::Corrupt;
  else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    outcome = Outcome::Busy;
  else if (primary == SQLITE_FULL || sqlite3_system_errno(db) == ENOSPC)
    outcome = Outcome::DiskFull;
  return Fail(db, outcome, std::move(reason));
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// What is wrong with the layout of `table`, or empty when it is as the game
// made it. An error code from the query itself goes to `rc`.
std::string LayoutProblem(sqlite3* db, const char* table, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info(?1)", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return "reading its layout failed";
  }
  sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
  std::vector<std::string> columns;
  std::vector<std::string> keyColumns;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    columns.emplace_back(name ? name : "");
    if (sqlite3_column_int(stmt, 1) > 0) keyColumns.push_back(columns.back());
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return "reading its layout failed";
  rc = SQLITE_OK;
  const std::string name(table);
  if (columns.empty()) return "the table " + name + " is missing";
  for (const char* wanted : kColumns)
    if (std::find(columns.begin(), columns.end(), wanted) == columns.end())
      return "the table " + name + " has no column " + wanted + " (it has " + JoinNames(columns) +
             ")";
  if (keyColumns != std::vector<std::string>{"key"})
    return "the table " + name + " does not have key as its primary key" +
           (keyColumns.empty() ? std::string(" (it has none)")
                               : " (it has " + JoinNames(keyColumns) + ")");
  return {};
}

// By default each connection takes a bulk page-cache block of some 85 KB at the
// start of every transaction and frees it at the end, and glibc hands that
// memory back to the system each time: half the cost of a set went into
// growing and trimming the heap. Without the bulk block pages come one by one
// from malloc. This is process-wide and only works before SQLite starts, so
// it runs before the first connection; if SQLite was started elsewhere first
// it is refused and nothing changes.
void ConfigureSqliteOnce() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

// One look at the file: open it, check it, and create the tables when it is
// new. Nothing is ever written to a file found damaged or foreign.
Attempt TryOpen(const fs::path& path, const PrefsFileSettings& settings) {
  ConfigureSqliteOnce();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    if (!db) return {Outcome::Failed, nullptr, sqlite3_errstr(rc)};
    return FailFromCode(db, rc, "opening it failed");
  }
  sqlite3_extended_result_codes(db, 1);
  // A file that turns out to be damaged must leave exactly as it came: no
  // checkpoint of its log into it when this connection closes.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, settings.busyTimeoutMilliseconds);
  if (sqlite3_db_readonly(db, "main") == 1)
    return Fail(db, Outcome::Failed, "the file can only be read, not written");

  std::vector<std::string> rows;
  rc = QueryColumn(db, "PRAGMA quick_check", rows);
  if (rc != SQLITE_OK) return FailFromCode(db, rc, "reading it failed");
  if (rows.size() != 1 || rows[0] != "ok")
    return Fail(
        db, Outcome::Corrupt,
        "its integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0]));

  // The version, the tables and, for a new file, their creation form one
  // write transaction: another process creating the schema at the same moment
  // is seen either not at all or completely, never half done. Closing the
  // connection on any failure below rolls it back.
  if ((rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return FailFromCode(db, rc, "locking it failed");
  rows.clear();
  rc = QueryColumn(db, "PRAGMA user_version", rows);
  if (rc != SQLITE_OK || rows.empty()) return FailFromCode(db, rc, "reading its version failed");
  const std::string version = rows[0];
  std::vector<std::string> tables;
  rc = QueryColumn(db,
                   "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                   "'sqlite!_%' ESCAPE '!' ORDER BY name",
                   tables);
  if (rc != SQLITE_OK) return FailFromCode(db, rc, "reading its tables failed");
  const bool fresh = version == "0" && tables.empty();
  if (fresh) {
    if ((rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
      return FailFromCode(db, rc, "creating its tables failed");
  } else {
    if (version == "0")
      return Fail(db, Outcome::Corrupt,
                  "it holds tables that are not the game's (" + JoinNames(tables) + ")");
    if (version != std::to_string(StorageDatabase::kSchemaVersion))
      return Fail(db, Outcome::Corrupt,
                  "its schema version is " + version + ", this game reads version " +
                      std::to_string(StorageDatabase::kSchemaVersion));
    for (const char* table : kTables) {
      const std::string problem = LayoutProblem(db, table, rc);
      if (rc != SQLITE_OK) return FailFromCode(db, rc, problem);
      if (!problem.empty())
        return Fail(db, Outcome::Corrupt, "its tables are not laid out as expected: " + problem);
    }
  }
  if ((rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return FailFromCode(db, rc, fresh ? "creating its tables failed" : "reading its tables failed");

  rows.clear();
  rc = QueryColumn(db, "PRAGMA journal_mode = WAL", rows);
  if (rc != SQLITE_OK) return FailFromCode(db, rc, "switching to write-ahead logging failed");
  if (rows.empty() || rows[0] != "wal")
    return Fail(db, Outcome::Failed,
                "write-ahead logging could not be switched on (journal mode stays " +
                    (rows.empty() ? std::string("unknown") : rows[0]) + ")");
  const char* sync =
      settings.syncEveryCommit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
  if ((rc = sqlite3_exec(db, sync, nullptr, nullptr, nullptr)) != SQLITE_OK)
    return FailFromCode(db, rc, "setting the sync level failed");
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {Outcome::Ok, db, {}};
}

// Looks again while another process only holds the file locked for a moment
// (creating the tables, switching to the log, a checkpoint), until the busy
// timeout has passed.
Attempt TryOpenWhileBusy(const fs::path& path, const PrefsFileSettings& settings) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(settings.busyTimeoutMilliseconds);
  for (;;) {
    Attempt attempt = TryOpen(path, settings);
    if (attempt.outcome != Outcome::Busy || std::chrono::steady_clock::now() >= deadline)
      return attempt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool AnyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (const char* suffix : kCompanionSuffixes)
    if (fs::exists(fs::path(base.string() + suffix), ec)) return true;
  return false;
}

// Moves a damaged database and its companion files to a free time-stamped
// name beside it. The companions keep their suffixes, so the set can still be
// opened together for a post-mortem.
fs::path MoveAside(const fs::path& path) {
  const std::string base = path.string() + ".corrupt-" + TimeStamp();
  fs::path target = base;
  for (int n = 2; AnyExists(target); ++n) target = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec)
    throw StorageError("the preferences file " + path.string() +
                       " is damaged and could not be moved aside to " + target.string() + ": " +
                       ec.message() + "; move it away by hand or pass another path with --prefs");
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path from = path.string() + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, fs::path(target.string() + suffix), ec);
    // A stale log left behind would be replayed into the new, empty database.
    if (ec)
      throw StorageError("the preferences file " + path.string() + " was moved aside to " +
                         target.string() + " but its " + suffix + " file could not follow: " +
                         ec.message() + "; move " + from.string() + " away by hand");
  }
  return target;
}

constexpr const char* kOtherPath = "pass another path with --prefs PATH or PLUGS_PREFS";

std::string CannotOpen(const fs::path& path, const std::string& reason) {
  return "cannot open the preferences file " + path.string() + ": " + reason +
         "; check that the file and its folder are writable, or pass another path with "
         "--prefs PATH or the PLUGS_PREFS environment variable";
}

// The error for an attempt that ended in anything but success or damage.
std::string Trouble(const fs::path& path, const Attempt& attempt,
                    const PrefsFileSettings& settings) {
  const std::string head = "cannot open the preferences file " + path.string() + ": ";
  switch (attempt.outcome) {
    case Outcome::DiskFull:
      return head + "the disk is full (" + attempt.reason +
             "); free some space on that disk and start again, or pass a path on another disk "
             "with --prefs PATH or PLUGS_PREFS";
    case Outcome::Busy:
      return head + "another process kept it locked for more than " +
             std::to_string(settings.busyTimeoutMilliseconds) + " ms (" + attempt.reason +
             "); close the other copy of the game or the program holding the file and start "
             "again, or " +
             kOtherPath;
    default:
      return CannotOpen(path, attempt.reason);
  }
}

// Who holds the lock file cannot be asked, only whether anyone does.
std::string InUseElsewhere(const fs::path& path, const std::string& reason) {
  return "the preferences file " + path.string() + " could not be used (" + reason +
         "), but another process has it open and uses it, so it was left in place; close the "
         "other copy of the game (or the program using the file) and start again, or " +
         kOtherPath;
}

// A file's identity, to tell whether the file at a path was replaced.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool exists = false;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, true};
}

// Refuses what SQLite must never be handed: a folder, a device, a pipe or a
// socket. SQLite would open a device as a database and then create its
// journal beside it (as /dev/null-journal).
void RefuseNonRegularFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) return;
  if (status.type() == fs::file_type::directory)
    throw StorageError(
        CannotOpen(path, "it is a folder; name a file such as " + (path / "prefs.db").string()));
  if (ec) throw StorageError(CannotOpen(path, "its type could not be read (" + ec.message() + ")"));
  throw StorageError("cannot open the preferences file " + path.string() +
                     ": it is not a regular file (a device, pipe or socket); name an ordinary "
                     "file, or " +
                     kOtherPath);
}

}  // namespace

StorageDatabase::StorageDatabase(sqlite3* db, std::string location, bool inMemory)
    : db_(db), location_(std::move(location)), inMemory_(inMemory) {}

StorageDatabase::~StorageDatabase() {
  // The connection goes first: the lock says it is in use until it is closed.
  sqlite3_close_v2(db_);
  lock_.reset();
}

std::string StorageDatabase::LastError() const {
  return sqlite3_errmsg(db_);
}

std::unique_ptr<StorageDatabase> StorageDatabase::OpenFile(const fs::path& given,
                                                           const PrefsFileSettings& settings) {
  if (given.empty())
    throw StorageError(
        "no preferences file was named; pass a file path with --prefs PATH or PLUGS_PREFS");
  // Absolute, so that the lock file, a move aside and every message mean the
  // same file even if the process changes folder later.
  std::error_code ec;
  const fs::path path = fs::absolute(given, ec);
  if (ec) throw StorageError(CannotOpen(given, "its full path is unknown (" + ec.message() + ")"));
  RefuseNonRegularFile(path);
  if (const fs::path parent = path.parent_path(); !parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec)
      throw StorageError(
          ec == std::errc::no_space_on_device
              ? "cannot open the preferences file " + path.string() + ": the disk is full (" +
                    ec.message() + "); free some space and start again, or " + kOtherPath
              : CannotOpen(path, "its folder " + parent.string() + " could not be created (" +
                                     ec.message() + ")"));
  }

  // A healthy file is opened under the shared lock and keeps it. A damaged one
  // is only moved aside under the exclusive lock, once nobody else uses it,
  // and after a second look that still finds it damaged.
  auto lock = std::make_unique<StorageFileLock>(path);
  fs::path movedTo;
  for (int round = 0;; ++round) {
    lock->LockShared();
    Attempt attempt = TryOpenWhileBusy(path, settings);
    if (attempt.outcome == Outcome::Corrupt) {
      const FileIdentity judged = IdentityOf(path);
      lock->Unlock();
      const auto deadline = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(settings.busyTimeoutMilliseconds);
      bool replaced = false;
      while (!lock->TryLockExclusive()) {
        // Another process moved it aside first and may already use the new file.
        if (!(IdentityOf(path) == judged)) {
          replaced = true;
          break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
          throw StorageError(InUseElsewhere(path, attempt.reason));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (replaced) continue;
      attempt = TryOpenWhileBusy(path, settings);
      if (attempt.outcome == Outcome::Corrupt) {
        if (round >= 2) {
          lock->Unlock();
          throw StorageError(CannotOpen(
              path, "it is still damaged after being replaced (" + attempt.reason + ")"));
        }
        movedTo = MoveAside(path);
        Log::Error("the preferences file " + path.string() + " could not be used (" +
                   attempt.reason + "); it was moved to " + movedTo.string() +
                   " and the game starts with empty preferences");
        lock->Unlock();
        continue;
      }
      // Sound after all (or unreachable): hold it as any user does.
      lock->Unlock();
      lock->LockShared();
    }
    if (attempt.outcome != Outcome::Ok) {
      lock->Unlock();
      throw StorageError(Trouble(path, attempt, settings));
    }
    auto database =
        std::unique_ptr<StorageDatabase>(new StorageDatabase(attempt.db, path.string(), false));
    database->movedTo_ = std::move(movedTo);
    database->lock_ = std::move(lock);
    return database;
  }
}

std::unique_ptr<StorageDatabase> StorageDatabase::OpenInMemory() {
  ConfigureSqliteOnce();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    throw StorageError("cannot create the in-memory preferences store: " + reason);
  }
  sqlite3_extended_result_codes(db, 1);
  return std::unique_ptr<StorageDatabase>(new StorageDatabase(db, ":memory:", true));
}

bool StorageDatabase::StepWrite(SqliteStatement& statement, std::string_view what) {
  int rc = statement.Step();
  if (rc != SQLITE_DONE && (rc & 0xff) == SQLITE_FULL && !inMemory_) {
    // The log grows until a checkpoint copies it into the file; folding it in and
    // truncating it gives back its pages, often enough for one more write.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    statement.Rewind();
    rc = statement.Step();
  }
  const bool stored = rc == SQLITE_DONE;
  if (!stored && !savingBlocked_) {
    const bool full = (rc & 0xff) == SQLITE_FULL || sqlite3_system_errno(db_) == ENOSPC;
    Log::Error("could not store " + std::string(what) + " in " + location_ + ": " + LastError() +
               (full ? " (the disk is full)" : "") +
               "; progress is not saved until a write works again (said once)");
  }
  if (stored && savingBlocked_)
    Log::Info("the preferences in " + location_ + " are being saved again");
  savingBlocked_ = !stored;
  return stored;
}

}  // namespace engine
