#include "engine/storage/StorageDatabase.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"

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

constexpr std::array<const char*, 2> kColumnChecks = {
    "SELECT key, type, value FROM prefs LIMIT 0",
    "SELECT key, type, value FROM save_file LIMIT 0",
};

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

enum class Outcome { Ok, Corrupt, Failed };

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

// Classifies an error from a check: damage to the file, or trouble reaching it.
Attempt FailFromCode(sqlite3* db, int rc, const std::string& what) {
  std::string reason = what + ": " + sqlite3_errmsg(db);
  return Fail(db, IsCorruptCode(rc) ? Outcome::Corrupt : Outcome::Failed, std::move(reason));
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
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

Attempt TryOpen(const fs::path& path, const PrefsFileSettings& settings) {
  ConfigureSqliteOnce();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Fail(db, Outcome::Failed, std::move(reason));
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
  if (!fresh) {
    if (version == "0")
      return Fail(db, Outcome::Corrupt,
                  "it holds tables that are not the game's (" + JoinNames(tables) + ")");
    if (version != std::to_string(StorageDatabase::kSchemaVersion))
      return Fail(db, Outcome::Corrupt,
                  "its schema version is " + version + ", this game reads version " +
                      std::to_string(StorageDatabase::kSchemaVersion));
    for (const char* check : kColumnChecks) {
      sqlite3_stmt* stmt = nullptr;
      rc = sqlite3_prepare_v2(db, check, -1, &stmt, nullptr);
      sqlite3_finalize(stmt);
      if (rc != SQLITE_OK)
        return Fail(db,
                    IsCorruptCode(rc) || rc == SQLITE_ERROR ? Outcome::Corrupt : Outcome::Failed,
                    std::string("its tables are not laid out as expected: ") + sqlite3_errmsg(db));
    }
  }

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
  if (fresh) {
    // Two processes may create the file at once; the schema is idempotent and
    // the write lock makes them take turns.
    const std::string script = std::string("BEGIN IMMEDIATE;") + kCreateSchema + "COMMIT;";
    if ((rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
      return FailFromCode(db, rc, "creating its tables failed");
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {Outcome::Ok, db, {}};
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

std::string CannotOpen(const fs::path& path, const std::string& reason) {
  return "cannot open the preferences file " + path.string() + ": " + reason +
         "; check that the file and its folder are writable, or pass another path with "
         "--prefs PATH or the PLUGS_PREFS environment variable";
}

}  // namespace

StorageDatabase::StorageDatabase(sqlite3* db, std::string location, bool inMemory)
    : db_(db), location_(std::move(location)), inMemory_(inMemory) {}

StorageDatabase::~StorageDatabase() {
  sqlite3_close_v2(db_);
}

std::string StorageDatabase::LastError() const {
  return sqlite3_errmsg(db_);
}

std::unique_ptr<StorageDatabase> StorageDatabase::OpenFile(const fs::path& path,
                                                           const PrefsFileSettings& settings) {
  if (path.empty())
    throw StorageError(
        "no preferences file was named; pass a file path with --prefs PATH or PLUGS_PREFS");
  std::error_code ec;
  if (fs::is_directory(path, ec))
    throw StorageError(
        CannotOpen(path, "it is a folder; name a file such as " + (path / "prefs.db").string()));
  if (const fs::path parent = path.parent_path(); !parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec)
      throw StorageError(CannotOpen(
          path, "its folder " + parent.string() + " could not be created (" + ec.message() + ")"));
  }

  Attempt attempt = TryOpen(path, settings);
  fs::path movedTo;
  if (attempt.outcome == Outcome::Corrupt) {
    movedTo = MoveAside(path);
    Log::Error("the preferences file " + path.string() + " could not be used (" + attempt.reason +
               "); it was moved to " + movedTo.string() +
               " and the game starts with empty preferences");
    attempt = TryOpen(path, settings);
  }
  if (attempt.outcome != Outcome::Ok) throw StorageError(CannotOpen(path, attempt.reason));
  auto database =
      std::unique_ptr<StorageDatabase>(new StorageDatabase(attempt.db, path.string(), false));
  database->movedTo_ = std::move(movedTo);
  return database;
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

}  // namespace engine
