/*
 * Sends the kit's messages to the engine log under a common tag, and only while the debug setting
 * is on. All the log methods pass through Write, which holds that check, so the setting takes
 * effect from the next message. The rest prepares text: Masked hides secrets, and the % operators
 * wrap text in colour or font tags.
 */
#include "game/services/quenda/LogUtils.h"

#include "engine/core/Log.h"
#include "game/services/quenda/StorePref.h"

namespace game::Quenda {
namespace {

constexpr std::string_view kTag = "Google";

void Write(engine::LogLevel level, std::string_view message) {
  // Tested before the formatting, so a silent log does not pay for building the tagged line.
  if (!StorePref::IsDebug()) return;
  engine::Log::Write(level, fmt::format("{}: {}", kTag, message));
}

}  // namespace

engine::Color LogUtils::color{0, 1, 0, 1};

void LogUtils::Log(std::string_view message) { Write(engine::LogLevel::Info, message); }
void LogUtils::Log(std::string_view message, const engine::Color&) {
  Write(engine::LogLevel::Info, message);
}
void LogUtils::LogWarning(std::string_view message) { Write(engine::LogLevel::Warning, message); }
void LogUtils::LogError(std::string_view message) { Write(engine::LogLevel::Error, message); }

std::string LogUtils::Masked(std::string_view secret) {
  // Showing the last four characters of so short a text would reveal all of it. "abc" becomes
  // "***", while "abcdefgh" becomes "...efgh".
  if (secret.size() <= 4) return std::string(secret.size(), '*');
  return "..." + std::string(secret.substr(secret.size() - 4));
}

Colorize::Colorize(const engine::Color&) {}
Colorize::Colorize(std::string) {}

const Colorize Colorize::Red{engine::Color(1, 0, 0, 1)};
const Colorize Colorize::Yellow{engine::Color(1, 0.92156863f, 0.015686275f, 1)};
const Colorize Colorize::Green{engine::Color(0, 1, 0, 1)};
const Colorize Colorize::Blue{engine::Color(0, 0, 1, 1)};
const Colorize Colorize::Cyan{engine::Color(0, 1, 1, 1)};
const Colorize Colorize::Magenta{engine::Color(1, 0, 1, 1)};
const Colorize Colorize::Orange{std::string("#FFA500")};
const Colorize Colorize::Olive{std::string("#808000")};
const Colorize Colorize::Purple{std::string("#800080")};
const Colorize Colorize::DarkRed{std::string("#8B0000")};
const Colorize Colorize::DarkGreen{std::string("#006400")};
const Colorize Colorize::DarkOrange{std::string("#FF8C00")};
const Colorize Colorize::Gold{std::string("#FFD700")};

FontFormat::FontFormat(std::string) {}

const FontFormat FontFormat::Bold{std::string("b")};
const FontFormat FontFormat::Italic{std::string("i")};

std::string operator%(std::string_view text, const Colorize& color) {
  // Without an opening tag the text is returned unchanged, so no closing tag is left standing
  // alone.
  return color.prefix().empty() ? std::string(text)
                                : color.prefix() + std::string(text) + "</color>";
}

std::string operator%(std::string_view text, const FontFormat& format) {
  return format.prefix() + std::string(text) + format.suffix();
}

}  // namespace game::Quenda
