/*
 * Cuts a comma-separated list into trimmed names, keeping their order because a name's position
 * serves as its enum value.
 */
#include "game/state/EnumNames.h"

namespace game::detail {

std::vector<std::string> SplitEnumeratorList(std::string_view list) {
  std::vector<std::string> names;
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view name = list.substr(start, end - start);
    while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
    // Blank pieces are skipped, so "A, B," gives two names.
    if (!name.empty()) names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace game::detail
