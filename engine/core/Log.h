#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The engine's development log. Lines go to stderr unless a capture is active; tests install a
// LogCapture to assert on what was said.
class Log {
 public:
  // Per-tick detail: below the default print level, so it costs no formatting unless printed
  // or captured.
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (!Wanted(LogLevel::Debug)) return;
    Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text);
  // Whether a line of this level would be printed or captured.
  static bool Wanted(LogLevel level);
  // Lines below this level are not printed (they still reach a capture). Default: Info.
  static void SetPrintLevel(LogLevel level);
};

// Records every log line while it lives; nests (the innermost capture receives the lines).
class LogCapture {
 public:
  explicit LogCapture(bool alsoPrint = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(LogLevel level, std::string_view part) const;
  bool ContainsExact(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  LogCapture* previous_;
  bool alsoPrint_;
};

}  // namespace engine
