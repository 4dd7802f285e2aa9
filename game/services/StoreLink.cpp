/*
 * Sorts text from outside into web address, package name or neither, by character checks and
 * without parsing the whole address. OpenStoreLink uses a web address as it stands and turns a
 * package name into a market address. The two forms cannot both match, since a package name has no
 * ':'.
 */
#include "game/services/StoreLink.h"

#include <cctype>

#include "engine/core/Log.h"

namespace game {
namespace {

// Longer text is no link anyone meant to open.
constexpr size_t kMaxLinkLength = 2048;
constexpr size_t kMaxPackageLength = 255;

}  // namespace

// Only `text` is lowered, so an upper-case letter in `prefix` would never match. The cast matters
// because std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsWebLink(const std::string& text) {
  if (text.size() > kMaxLinkLength) return false;
  size_t hostStart = 0;
  if (StartsWithNoCase(text, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(text, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= text.size() || text[hostStart] == '/') return false;
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

// partStart is true while the next character must open a part. "com.example" gives 2 parts and
// passes; "game" has only 1, "a..b" fails at the second dot, and "a.b." ends with partStart still
// true.
bool IsPackageName(const std::string& text) {
  if (text.empty() || text.size() > kMaxPackageLength) return false;
  int parts = 0;
  bool partStart = true;
  for (unsigned char c : text) {
    if (c == '.') {
      if (partStart) return false;
      partStart = true;
      continue;
    }
    if (partStart) {
      if (!std::isalpha(c)) return false;
      ++parts;
      partStart = false;
      continue;
    }
    if (!std::isalnum(c) && c != '_') return false;
  }
  return !partStart && parts >= 2;
}

bool OpenStoreLink(const std::string& link) {
  std::string url;
  if (IsWebLink(link)) {
    url = link;
  } else if (IsPackageName(link)) {
    url = "market://details?id=" + link;
  } else {
    engine::Log::Warning(
        "Refused to open a link that is neither a web address nor a package "
        "name ({} characters)",
        link.size());
    return false;
  }
  engine::Log::Info("Opening web page {}", url);
  return true;
}

}  // namespace game
