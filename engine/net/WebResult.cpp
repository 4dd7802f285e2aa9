/*
 * Gives error kinds a printable name and looks up reply headers by name.
 */
#include "engine/net/WebResult.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view ToString(WebErrorKind kind) {
  switch (kind) {
    case WebErrorKind::None: return "None";
    case WebErrorKind::Connection: return "Connection";
    case WebErrorKind::Timeout: return "Timeout";
    case WebErrorKind::Protocol: return "Protocol";
    case WebErrorKind::DataProcessing: return "DataProcessing";
    case WebErrorKind::Aborted: return "Aborted";
  }
  // Reached only by a value outside the enumerators.
  return "Unknown";
}

std::optional<std::string> WebResult::Header(std::string_view name) const {
  auto same = [name](const WebHeader& h) {
    // Comparing both ranges to their ends makes names of different length unequal.
    return std::equal(h.name.begin(), h.name.end(), name.begin(), name.end(), [](char a, char b) {
      // tolower is undefined for negative char values, hence the casts.
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  };
  auto it = std::find_if(headers.begin(), headers.end(), same);
  if (it == headers.end()) return std::nullopt;
  return it->value;
}

}  // namespace engine
