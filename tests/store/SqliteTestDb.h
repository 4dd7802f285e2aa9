#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

// A second, plain connection to a store's file, to see what is really on disk.
class SqliteTestDb {
 public:
  explicit SqliteTestDb(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db_, 2000);
  }
  ~SqliteTestDb() { sqlite3_close(db_); }
  SqliteTestDb(const SqliteTestDb&) = delete;
  SqliteTestDb& operator=(const SqliteTestDb&) = delete;

  // The first column of the first row as text, or nothing when there is no row or an error.
  std::optional<std::string> Text(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      out = std::string(text ? text : "", sqlite3_column_bytes(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return out;
  }

  int64_t Int(const std::string& sql) {
    auto text = Text(sql);
    return text ? std::stoll(*text) : -1;
  }

  bool Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }

 private:
  sqlite3* db_ = nullptr;
};
