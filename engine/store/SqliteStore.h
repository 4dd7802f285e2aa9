#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store on one SQLite file. Every value lives in memory after open, so reads never
// touch the disk and writes are visible at once. Save() writes exactly the keys changed or
// deleted since the last save, in one transaction; a completed Save() survives a crash of the
// process and a crash never leaves a half-written save. A save waits at most a few milliseconds
// for another writer: a save that finds the file busy stays pending and goes with the next one.
//
// Open takes the data folder's lock, a lock file beside the settings file. A file that is not a
// healthy settings database is moved aside exactly as found, with its journal files, and the
// store starts empty on a fresh file. Rows this version cannot read give the default and stay
// on disk as they are. The file is read but never written when a newer version wrote it, when it
// or its folder cannot be written, and when another store holds the lock; when it cannot be read
// at all the store still works, in memory only. Each of these is logged and raised once as a
// notice for the player.
class SqliteStore : public Store {
 public:
  // Normal: a completed Save() survives the death of the process (what the game uses). Full:
  // it also survives a power cut, at the cost of an fsync on every save (the benchmark's
  // like-for-like case against a store that fsyncs).
  enum class Sync { Normal, Full };
  // The file format this version writes, kept in the file's user_version; a file with a higher
  // number is a newer version's.
  static constexpr int kFormatVersion = 1;

  explicit SqliteStore(std::string path, Sync sync = Sync::Normal);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = {}) const override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;

  const std::string& Path() const { return path_; }
  // True when Save() writes to the file; false when the store only read it, or keeps values in
  // memory only.
  bool IsPersistent() const { return db_ != nullptr; }
  // Where a damaged file was moved on open; empty when none was.
  const std::string& MovedAsidePath() const { return movedAside_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  // What a look at the file found.
  enum class Found { Missing, Ok, Damaged, Newer, Failed };

  static Found Examine(sqlite3* db, std::string& why);
  bool LockFolder();
  void ReadForAnotherInstance();
  Found Probe(std::string& why);
  Found OpenForWriting(bool loaded, std::string& why);
  void StartAfresh(const std::string& why);
  void Close();
  void MoveAside();
  bool Prepare();
  bool Load(sqlite3* db);
  bool WriteChanges();
  void Put(const std::string& key, Value value);

  std::string path_;
  Sync sync_;
  std::string movedAside_;
  int lockFd_ = -1;
  std::set<std::string> foundFiles_;  // the file and journal suffixes that existed at open
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  std::map<std::string, Value> values_;
  std::set<std::string> dirty_;       // changed or deleted since the last save
  std::set<std::string> unreadable_;  // rows on disk this version cannot read, left as they are
  bool clearAll_ = false;             // DeleteAll() since the last save
  int failedSave_ = 0;                // result code of the last save when it failed, else 0
};

}  // namespace engine
