#include "engine/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored in the kind column; never renumber, files on disk depend on them.
enum Kind : int { KindInt = 1, KindFloat = 2, KindText = 3 };

// How long a save waits for another writer before it leaves its changes for the next save: a
// frame must not stall behind another program holding the file.
constexpr int kBusyMillis = 3;
// A save that failed is tried once more on close; nothing is drawn by then, so it may wait.
constexpr int kCloseBusyMillis = 500;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// The table's columns exactly as kCreateTable makes them; any other shape is a newer version's.
struct Column {
  const char* name;
  const char* type;
  int notNull;
  int primaryKey;
};
constexpr Column kColumns[] = {
    {"key", "TEXT", 1, 1}, {"kind", "INTEGER", 1, 0}, {"value", "", 0, 0}};

// The file and the journals SQLite keeps beside it.
constexpr const char* kSuffixes[] = {"", "-wal", "-shm", "-journal"};

// Floats are kept as their 32-bit pattern: exact, and NaN survives (SQLite turns a NaN REAL
// into NULL).
int64_t FloatBits(float v) { return std::bit_cast<uint32_t>(v); }

bool SameValue(const std::variant<int32_t, float, std::string>& a,
               const std::variant<int32_t, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) return FloatBits(*f) == FloatBits(std::get<float>(b));
  return a == b;
}

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A file name as an SQLite URI with the given query, so that read-only options can be passed.
std::string FileUri(const std::string& path, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return std::string(text ? text : "", sqlite3_column_bytes(stmt, column));
}

// Runs a statement that returns at most one text row, e.g. a pragma.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      out = ColumnText(stmt, 0);
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// The statement that made the settings table, or "" when the file has none yet.
int PrefsTableSql(sqlite3* db, std::string& out) {
  return QueryText(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                   out);
}

bool HasOurColumns(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT name, type, \"notnull\", pk, dflt_value IS NULL, hidden "
                         "FROM pragma_table_xinfo('prefs')",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    return false;
  }
  size_t n = 0;
  bool same = true;
  while (same && sqlite3_step(stmt) == SQLITE_ROW) {
    if (n == std::size(kColumns)) {
      same = false;
      break;
    }
    const Column& c = kColumns[n++];
    same = ColumnText(stmt, 0) == c.name && ColumnText(stmt, 1) == c.type &&
           sqlite3_column_int(stmt, 2) == c.notNull &&
           sqlite3_column_int(stmt, 3) == c.primaryKey && sqlite3_column_int(stmt, 4) == 1 &&
           sqlite3_column_int(stmt, 5) == 0;
  }
  sqlite3_finalize(stmt);
  return same && n == std::size(kColumns);
}

// What a row's value is, for the log line of a row this version cannot read.
std::string Unreadable(int kind, int type) {
  if (kind == KindInt && type == SQLITE_INTEGER) return "an integer wider than 32 bits";
  if (kind == KindFloat && type == SQLITE_INTEGER) return "a float pattern wider than 32 bits";
  const char* value = type == SQLITE_INTEGER ? "an integer"
                      : type == SQLITE_FLOAT ? "a real number"
                      : type == SQLITE_TEXT  ? "text"
                      : type == SQLITE_BLOB  ? "a blob"
                                             : "null";
  const char* kinds[] = {"integer", "float", "text"};
  if (kind < KindInt || kind > KindText) return fmt::format("{} of unknown kind {}", value, kind);
  return fmt::format("{} under the {} kind", value, kinds[kind - KindInt]);
}

bool StepDone(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, Sync sync) : path_(std::move(path)), sync_(sync) {
  if (!LockFolder()) {
    ReadForAnotherInstance();
    return;
  }
  auto readOnlyNewer = [this](const std::string& why) {
    Log::Error(
        "Settings file {} comes from a newer version of the game ({}); reading it, never "
        "writing it",
        path_, why);
    Notify(StoreNotice::NewerFile);
  };
  std::string why;
  const Found found = Probe(why);
  if (found == Found::Newer) {
    readOnlyNewer(why);
    return;
  }
  if (found == Found::Damaged) StartAfresh(why);
  Found opened = OpenForWriting(found != Found::Failed, why);
  if (opened == Found::Damaged) {
    Close();
    StartAfresh(why);
    opened = OpenForWriting(true, why);
  } else if (opened == Found::Newer && Load(db_)) {
    Close();
    readOnlyNewer(why);
    return;
  }
  if (opened == Found::Ok) return;
  Close();
  if (found == Found::Ok) {
    // The player's progress still shows; only changes are not kept.
    Log::Error("Cannot write settings file {} ({}); reading it, changes will not be kept", path_,
               why);
  } else {
    values_.clear();
    unreadable_.clear();
    Log::Error("Cannot open settings file {} ({}); settings will not be kept", path_, why);
  }
  Notify(StoreNotice::CannotSave);
}

SqliteStore::~SqliteStore() {
  if (db_ && failedSave_ != 0 && (!dirty_.empty() || clearAll_)) {
    sqlite3_busy_timeout(db_, kCloseBusyMillis);
    if (!WriteChanges()) {
      Log::Error(
          "Settings changed since the last good save could not be saved to {} ({}); they "
          "are lost",
          path_, sqlite3_errmsg(db_));
      if (!sqlite3_get_autocommit(db_)) StepDone(rollback_);
    }
  }
  Close();
  if (lockFd_ >= 0) close(lockFd_);
}

bool SqliteStore::LockFolder() {
  const std::string lockPath = path_ + ".lock";
  lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be written still lets an existing lock file be locked.
  if (lockFd_ < 0) lockFd_ = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  // No lock file to be had: nothing tells of another instance, and opening the settings file
  // finds out what else is wrong with the folder.
  if (lockFd_ < 0) return true;
  if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  const bool held = errno == EWOULDBLOCK;
  close(lockFd_);
  lockFd_ = -1;
  // A file system without locks says nothing about another instance either.
  return !held;
}

void SqliteStore::ReadForAnotherInstance() {
  Log::Error(
      "Another copy of the game is using the settings in {}; this one reads them and "
      "saves nothing",
      std::filesystem::path(path_).parent_path().string());
  Notify(StoreNotice::SecondInstance);
  // The other copy has the journals open, so a plain read-only connection shares them; a damaged
  // file is the other copy's to move aside.
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyMillis);
    std::string why;
    const Found found = Examine(db, why);
    if ((found == Found::Ok || found == Found::Newer) && !Load(db)) {
      values_.clear();
      unreadable_.clear();
    }
  }
  sqlite3_close(db);
}

SqliteStore::Found SqliteStore::Examine(sqlite3* db, std::string& why) {
  auto failed = [&](int rc) {
    why = sqlite3_errmsg(db);
    return IsDamage(rc) ? Found::Damaged : Found::Failed;
  };
  std::string check;
  int rc = QueryText(db, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    why = "quick_check: " + check;
    return Found::Damaged;
  }
  std::string shape;
  if ((rc = PrefsTableSql(db, shape)) != SQLITE_OK) return failed(rc);
  if (!shape.empty()) {
    // Without these columns it is another program's table, not a settings file at all.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
      why = "unexpected table: " + shape;
      return Found::Damaged;
    }
    if (!HasOurColumns(db)) {
      why = "a newer table: " + shape;
      return Found::Newer;
    }
  }
  std::string version;
  if ((rc = QueryText(db, "PRAGMA user_version", version)) != SQLITE_OK) return failed(rc);
  const long long format = std::strtoll(version.c_str(), nullptr, 10);
  if (format < 0 || format > kFormatVersion) {
    why = fmt::format("format {}, this version writes {}", format, kFormatVersion);
    return Found::Newer;
  }
  return Found::Ok;
}

SqliteStore::Found SqliteStore::Probe(std::string& why) {
  std::error_code ec;
  for (const char* suffix : kSuffixes) {
    if (std::filesystem::exists(path_ + suffix, ec)) foundFiles_.insert(suffix);
  }
  if (!foundFiles_.count("")) return Found::Missing;
  // Read so that nothing is written to any of the files, not even the WAL index, since a
  // damaged file must be moved aside as found: a file without journals is read as it stands, an
  // index is read and never rebuilt, and only a WAL without its index gets one.
  const char* query = foundFiles_.count("-shm") ? "readonly_shm=1"
                      : foundFiles_.count("-wal") || foundFiles_.count("-journal") ? "mode=ro"
                                                                                   : "immutable=1";
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(FileUri(path_, query).c_str(), &db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  Found found = Found::Failed;
  if (rc != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    found = IsDamage(rc) ? Found::Damaged : Found::Failed;
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyMillis);
    found = Examine(db, why);
    if ((found == Found::Ok || found == Found::Newer) && !Load(db)) {
      rc = sqlite3_extended_errcode(db);
      why = sqlite3_errmsg(db);
      found = IsDamage(rc) ? Found::Damaged : Found::Failed;
    }
  }
  sqlite3_close(db);
  return found;
}

SqliteStore::Found SqliteStore::OpenForWriting(bool loaded, std::string& why) {
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return IsDamage(code) ? Found::Damaged : Found::Failed;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyMillis);
  // Until the file proves sound, closing must not checkpoint the WAL into a file that may then
  // be moved aside.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    return Found::Failed;
  }
  // When the read-only look failed, this connection looks.
  if (!loaded) {
    const Found found = Examine(db_, why);
    if (found != Found::Ok) return found;
  }
  std::string mode;
  if ((rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(rc);
  if (mode != "wal")
    Log::Warning("Settings file {} runs without WAL (journal mode {})", path_, mode);
  // NORMAL, not FULL: in WAL mode a commit is complete once its frames are written to the WAL
  // file, which the kernel then holds whatever happens to the process, so a completed Save()
  // survives SIGKILL or a crash of the game. NORMAL only defers the fsync to checkpoints, which
  // means a power cut or kernel crash may drop the saves since the last checkpoint, yet never
  // corrupts the file. FULL would fsync on every save for that last case and cost milliseconds
  // per save.
  const char* synchronous =
      sync_ == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  std::string ignored;
  if ((rc = QueryText(db_, synchronous, ignored)) != SQLITE_OK) return fail(rc);
  // A file this version already set up is not written at open.
  std::string shape, version;
  rc = PrefsTableSql(db_, shape);
  if (rc == SQLITE_OK) rc = QueryText(db_, "PRAGMA user_version", version);
  if (rc != SQLITE_OK) return fail(rc);
  if (shape.empty() || version != std::to_string(kFormatVersion)) {
    const std::string setUp = fmt::format("BEGIN IMMEDIATE; {}; PRAGMA user_version = {}; COMMIT",
                                          kCreateTable, kFormatVersion);
    if ((rc = sqlite3_exec(db_, setUp.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
      const Found found = fail(rc);
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return found;
    }
  }
  if (!Prepare()) return fail(sqlite3_extended_errcode(db_));
  if (!loaded && !Load(db_)) return fail(sqlite3_extended_errcode(db_));
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Found::Ok;
}

bool SqliteStore::Prepare() {
  auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  return prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_) &&
         prepare("ROLLBACK", &rollback_) &&
         prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", &upsert_) &&
         prepare("DELETE FROM prefs WHERE key = ?1", &remove_) &&
         prepare("DELETE FROM prefs", &removeAll_);
}

bool SqliteStore::Load(sqlite3* db) {
  values_.clear();
  dirty_.clear();
  unreadable_.clear();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    // A file without the table yet holds no settings.
    std::string shape;
    return QueryText(db, "SELECT sql FROM sqlite_master WHERE name = 'prefs'", shape) ==
               SQLITE_OK &&
           shape.empty();
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = ColumnText(stmt, 0);
    int kind = sqlite3_column_int(stmt, 1);
    int type = sqlite3_column_type(stmt, 2);
    int64_t number = sqlite3_column_int64(stmt, 2);
    if (kind == KindInt && type == SQLITE_INTEGER &&
        number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
      values_[key] = static_cast<int32_t>(number);
    } else if (kind == KindFloat && type == SQLITE_INTEGER && number >= 0 &&
               number <= std::numeric_limits<uint32_t>::max()) {
      values_[key] = std::bit_cast<float>(static_cast<uint32_t>(number));
    } else if (kind == KindText && type == SQLITE_TEXT) {
      values_[key] = ColumnText(stmt, 2);
    } else {
      // Perhaps a newer version's: the row stays in the file as it is unless the game writes or
      // deletes this key itself.
      Log::Warning(
          "Settings key \"{}\" holds {}, which this version cannot read; it reads as "
          "the default and stays in the file untouched",
          key, Unreadable(kind, type));
      unreadable_.insert(key);
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

void SqliteStore::Close() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &remove_, &removeAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteStore::StartAfresh(const std::string& why) {
  MoveAside();
  values_.clear();
  dirty_.clear();
  unreadable_.clear();
  Log::Error("Settings file {} is damaged ({}); moved it to {} and starting on defaults", path_,
             why, movedAside_);
  Notify(StoreNotice::Reset);
}

void SqliteStore::MoveAside() {
  namespace fs = std::filesystem;
  std::string base = path_ + ".damaged-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  const bool moved = !ec;
  if (!moved) {
    // Renaming failed (odd permissions?): remove it, the game must start either way.
    Log::Error("Cannot move settings file {} aside ({}); removing it", path_, ec.message());
    fs::remove(path_, ec);
    target = "(removed)";
  }
  // The journals go with it as found, since a WAL left beside the fresh file would be replayed
  // into it; one that only looking at the file made is removed.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string from = path_ + suffix;
    if (!fs::exists(from, ec)) continue;
    if (moved && foundFiles_.count(suffix)) {
      fs::rename(from, target + suffix, ec);
      if (!ec) continue;
    }
    fs::remove(from, ec);
  }
  foundFiles_.clear();
  movedAside_ = target;
}

bool SqliteStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int32_t SqliteStore::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void SqliteStore::Put(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end() && SameValue(it->second, value)) return;
  values_[key] = std::move(value);
  unreadable_.erase(key);
  dirty_.insert(key);
}

void SqliteStore::SetInt(const std::string& key, int32_t value) { Put(key, value); }
void SqliteStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void SqliteStore::DeleteKey(const std::string& key) {
  // An unreadable row goes too: the game asked for the key to be gone.
  if (values_.erase(key) + unreadable_.erase(key) != 0) dirty_.insert(key);
}

void SqliteStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  unreadable_.clear();
  clearAll_ = true;
}

void SqliteStore::Save() {
  if (dirty_.empty() && !clearAll_) return;
  if (!db_) {
    // Read-only or in memory: said at open; the values stay readable for this run.
    dirty_.clear();
    clearAll_ = false;
    return;
  }
  if (WriteChanges()) {
    if (failedSave_ != 0) Log::Info("Settings saved to {} again", path_);
    failedSave_ = 0;
    dirty_.clear();
    clearAll_ = false;
    return;
  }
  int rc = sqlite3_extended_errcode(db_);
  if (rc == SQLITE_OK) rc = SQLITE_ERROR;
  const std::string message = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) StepDone(rollback_);
  // The changes stay pending, so the next Save() tries them again. Said once for a run of
  // failures with one cause, not on every save.
  const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
  if (rc != failedSave_) {
    if (busy) {
      Log::Warning(
          "Settings file {} is busy (another program is writing to it); the changes "
          "wait for the next save",
          path_);
    } else {
      Log::Error("Saving settings to {} failed ({}); the changes wait for the next save", path_,
                 message);
    }
  }
  failedSave_ = rc;
  if (!busy) Notify(StoreNotice::CannotSave);
}

bool SqliteStore::WriteChanges() {
  if (!StepDone(begin_)) return false;
  if (clearAll_ && !StepDone(removeAll_)) return false;
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    sqlite3_stmt* stmt = it == values_.end() ? remove_ : upsert_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values_.end()) {
      const Value& value = it->second;
      if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(stmt, 2, KindInt);
        sqlite3_bind_int64(stmt, 3, *i);
      } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, KindFloat);
        sqlite3_bind_int64(stmt, 3, FloatBits(*f));
      } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(stmt, 2, KindText);
        sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    if (!StepDone(stmt)) return false;
  }
  return StepDone(commit_);
}

}  // namespace engine
