#pragma once

#include <array>
#include <string_view>

namespace game {

// Fixed naming tables of the game.
class VornCrossGame {
 public:
  // Display name of each chapter, by GameMode value.
  static constexpr std::array<std::string_view, 9> ChapterNames = {
      "City Drive",      "Shuttle Service",  "Tourist Drive", "Crazy Bus Drive", "Party Bus Drive",
      "Celebrity Drive", "Prisoner's Drive", "Police Drive",  "Free Drive"};
};

}  // namespace game
