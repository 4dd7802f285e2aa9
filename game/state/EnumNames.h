#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Names of an enumeration's values, in value order from 0. GAME_ENUM specialises this so that
// the names are written once, next to the values.
template <typename E>
struct EnumNames;

namespace detail {
// Splits "A, B, C" (the stringised enumerator list) into its names.
std::vector<std::string> SplitEnumeratorList(std::string_view list);
}  // namespace detail

// The enumerator's name; a value without a name reads as its decimal number, so that a bad
// number still shows up readably in keys and logs.
template <typename E>
requires requires { EnumNames<E>::Names(); }
std::string ToString(E value) {
  const auto& names = EnumNames<E>::Names();
  const auto index = static_cast<long long>(value);
  if (index >= 0 && index < static_cast<long long>(names.size())) return names[index];
  return std::to_string(index);
}

}  // namespace game

// Declares `enum class Name { A, B, ... }` (values from 0, in order) together with its names.
#define GAME_ENUM(Name, ...)                                                                   \
  enum class Name { __VA_ARGS__ };                                                             \
  template <>                                                                                  \
  struct EnumNames<Name> {                                                                     \
    static const std::vector<std::string>& Names() {                                           \
      static const std::vector<std::string> names = detail::SplitEnumeratorList(#__VA_ARGS__); \
      return names;                                                                            \
    }                                                                                          \
  }
