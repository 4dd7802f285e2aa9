#pragma once

#include <string_view>

#include "game/state/EnumNames.h"

namespace game {

// Reads back enumerations that the settings store keeps as text.
class EnumHelper {
 public:
  // The enumerator whose name equals `text` exactly (case-sensitive; numbers are not names);
  // `defaultValue` for anything else, the empty text included.
  template <typename E>
  static E ToEnum(std::string_view text, E defaultValue) {
    const auto& names = EnumNames<E>::Names();
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) return static_cast<E>(i);
    }
    return defaultValue;
  }
};

}  // namespace game
