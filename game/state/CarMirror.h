#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/CarRows.h"

namespace game {

// The car catalogue as it is kept in the settings store: one array per row member, under the
// member's name, element i for the car at mirror position i.
class CarMirror {
 public:
  // Replaces every array at once. When one cannot be stored (a text of 256 UTF-16 units or
  // more), every array is put back as it was and the reason given: a half-written mirror would
  // pair one car's name with another car's numbers. Does not save.
  static bool Write(const std::vector<CarRow>& rows, std::string& error);

  // The rows of the stored arrays, as many as "CarName" holds; none when another array holds a
  // different number of elements.
  static std::optional<std::vector<CarRow>> Read(std::string& error);
};

}  // namespace game
