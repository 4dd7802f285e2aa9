/*
 * Sends log text to stderr, to the innermost live LogCapture, or to both. Captures form a stack
 * through previous_, and only the top one records a message, so an outer capture misses what is
 * logged during an inner one.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
LogLevel printLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  bool print = level >= printLevel;
  if (activeCapture) {
    // Recorded whatever the print level; that level and alsoPrint_ only decide about stderr.
    activeCapture->entries_.push_back({level, std::string(text)});
    print = print && activeCapture->alsoPrint_;
  }
  if (print) {
    // The explicit precision is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
  }
}

bool Log::Wanted(LogLevel level) { return activeCapture || level >= printLevel; }

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

LogCapture::LogCapture(bool alsoPrint) : previous_(activeCapture), alsoPrint_(alsoPrint) {
  activeCapture = this;
}

// Restores the outer capture, which requires captures to be destroyed in reverse order of
// creation.
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
  for (const auto& e : entries_) {
    if (e.level == level && e.text.find(part) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::ContainsExact(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_) {
    if (e.level == level && e.text == text) return true;
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace engine
