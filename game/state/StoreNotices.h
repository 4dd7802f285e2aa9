#pragma once

#include <string>

namespace game {

// What the player is told about the settings store: every notice it has not given out yet, in
// the player's words, or empty. Each is given out once, so whoever shows the text tells it once.
std::string TakeStoreNotices();

}  // namespace game
