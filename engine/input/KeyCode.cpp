/*
 * Maps key codes to their names through a table indexed by the enum value.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {
// The order must match KeyCode exactly: Escape is 4 and takes the fifth entry. A key added to the
// enum needs its name at the same position, or the names after it shift. Too few names still
// compile and leave empty ones at the end.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "Backspace",  "Tab",         "Return",
    "Escape",     "Space",      "Alpha0",      "Alpha1",
    "Alpha2",     "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",     "Alpha8",      "Alpha9",
    "A",          "B",          "C",           "D",
    "E",          "F",          "G",           "H",
    "I",          "J",          "K",           "L",
    "M",          "N",          "O",           "P",
    "Q",          "R",          "S",           "T",
    "U",          "V",          "W",           "X",
    "Y",          "Z",          "UpArrow",     "DownArrow",
    "RightArrow", "LeftArrow",  "Insert",      "Home",
    "End",        "PageUp",     "PageDown",    "Delete",
    "F1",         "F2",         "F3",          "F4",
    "F5",         "F6",         "F7",          "F8",
    "F9",         "F10",        "F11",         "F12",
    "LeftShift",  "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",   "KeypadEnter", "Mouse0",
    "Mouse1",     "Mouse2"};
}  // namespace

// The range check comes before the lookup, so negative values, Count and anything above it share
// entry 0.
std::string_view KeyName(KeyCode key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCodeCount ? kNames[i] : kNames[0];
}

}  // namespace engine
