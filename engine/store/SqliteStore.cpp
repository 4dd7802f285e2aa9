#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <bit>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored in the kind column; never renumber, files on disk depend on them.
enum Kind : int { KindInt = 1, KindFloat = 2, KindText = 3 };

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

// Runs a statement that returns at most one text row, e.g. a pragma.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      out = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

bool StepDone(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, Sync sync) : path_(std::move(path)), sync_(sync) {
  std::string why;
  OpenResult result = TryOpen(why);
  if (result == OpenResult::Damaged) {
    Close();
    MoveAside();
    Log::Error("Settings file {} is damaged ({}); moved it to {} and starting on defaults", path_,
               why, movedAside_);
    result = TryOpen(why);
  }
  if (result != OpenResult::Ok) {
    Close();
    values_.clear();
    dirty_.clear();
    Log::Error("Cannot open settings file {} ({}); settings will not be kept", path_, why);
  }
}

SqliteStore::~SqliteStore() { Close(); }

SqliteStore::OpenResult SqliteStore::TryOpen(std::string& why) {
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  // Another instance of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 2000);

  std::string check;
  if ((rc = QueryText(db_, "PRAGMA quick_check", check)) != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    why = "quick_check: " + check;
    return OpenResult::Damaged;
  }
  // A file whose prefs table has another shape is not ours to read: treat it as damaged. This
  // runs before anything writes, so the file moved aside is the file as found.
  std::string shape;
  rc = QueryText(db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                 shape);
  if (rc != SQLITE_OK) return fail(rc);
  if (!shape.empty()) {
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
      why = "unexpected table: " + shape;
      return OpenResult::Damaged;
    }
  }
  std::string mode;
  if ((rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(rc);
  if (mode != "wal")
    Log::Warning("Settings file {} runs without WAL (journal mode {})", path_, mode);
  // NORMAL, not FULL: in WAL mode a commit is complete once its frames are written to the WAL
  // file, which the kernel then holds whatever happens to the process, so a completed Save()
  // survives SIGKILL or a crash of the game. NORMAL only defers the fsync to checkpoints, which
  // means a power cut or kernel crash may drop the latest saves, yet never corrupts the file.
  // FULL would fsync on every save for that last case and cost milliseconds per save.
  const char* synchronous =
      sync_ == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  std::string ignored;
  if ((rc = QueryText(db_, synchronous, ignored)) != SQLITE_OK) return fail(rc);
  rc = sqlite3_exec(db_,
                    "CREATE TABLE IF NOT EXISTS prefs ("
                    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  if (!Prepare()) return fail(sqlite3_errcode(db_));
  if (!Load()) return fail(sqlite3_errcode(db_));
  return OpenResult::Ok;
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

bool SqliteStore::Load() {
  values_.clear();
  dirty_.clear();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText ? keyText : "", sqlite3_column_bytes(stmt, 0));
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
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      values_[key] = std::string(text ? text : "", sqlite3_column_bytes(stmt, 2));
    } else {
      // The key reads as its default; marking it changed removes the bad row on the next save.
      Log::Warning("Settings key \"{}\" holds an unreadable value; ignoring it", key);
      dirty_.insert(key);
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

void SqliteStore::MoveAside() {
  namespace fs = std::filesystem;
  std::string base = path_ + ".damaged-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    // Renaming failed (odd permissions?): remove it, the game must start either way.
    Log::Error("Cannot move settings file {} aside ({}); removing it", path_, ec.message());
    fs::remove(path_, ec);
    target = "(removed)";
  }
  // A journal left beside the old file would be replayed into the fresh one.
  for (const char* suffix : {"-wal", "-journal"}) {
    if (fs::exists(path_ + suffix, ec)) {
      fs::rename(path_ + suffix, target + suffix, ec);
      if (ec) fs::remove(path_ + suffix, ec);
    }
  }
  fs::remove(path_ + "-shm", ec);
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
  dirty_.insert(key);
}

void SqliteStore::SetInt(const std::string& key, int32_t value) { Put(key, value); }
void SqliteStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void SqliteStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_.insert(key);
}

void SqliteStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

void SqliteStore::Save() {
  if (dirty_.empty() && !clearAll_) return;
  if (!db_) {
    // Already reported at open; the values stay readable for this run.
    dirty_.clear();
    clearAll_ = false;
    return;
  }
  if (!WriteChanges()) {
    // The changes stay pending, so the next Save() tries them again.
    Log::Error("Saving settings to {} failed: {}", path_, sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) StepDone(rollback_);
    return;
  }
  dirty_.clear();
  clearAll_ = false;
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
