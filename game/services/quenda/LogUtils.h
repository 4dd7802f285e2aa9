#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace game::Quenda {

// The ad kit's logger: silent unless the kit setting "DEBUG" reads "true", then the engine's log
// with the tag "Google". Colours mark lines only inside an editor, which this game never runs
// in, so every line is written as given.
class LogUtils {
 public:
  // The colour of plain lines (green by default).
  static engine::Color color;

  static void Log(std::string_view message);
  static void Log(std::string_view message, const engine::Color& color);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // An id or key as it may appear in a log line: only its last four characters, so that a log
  // switched on remotely never shows one whole.
  static std::string Masked(std::string_view secret);
};

// A colour prefix for log text; empty outside an editor, so `text % colour` is the text.
class Colorize {
 public:
  explicit Colorize(const engine::Color& color);
  explicit Colorize(std::string hexColor);
  const std::string& prefix() const { return prefix_; }

  static const Colorize Red, Yellow, Green, Blue, Cyan, Magenta;
  static const Colorize Orange, Olive, Purple, DarkRed, DarkGreen, DarkOrange, Gold;

 private:
  std::string prefix_;
};

// A font style for log text ("b", "i"); empty outside an editor.
class FontFormat {
 public:
  explicit FontFormat(std::string format);
  const std::string& prefix() const { return prefix_; }
  const std::string& suffix() const { return suffix_; }

  static const FontFormat Bold, Italic;

 private:
  std::string prefix_, suffix_;
};

std::string operator%(std::string_view text, const Colorize& color);
std::string operator%(std::string_view text, const FontFormat& format);

}  // namespace game::Quenda
