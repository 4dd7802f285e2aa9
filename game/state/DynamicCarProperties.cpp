/*
 * Picks a palette colour by index, returning a reference that lives as long as the record.
 */
#include "game/state/DynamicCarProperties.h"

namespace game {

const Color32& _DynamicCarProperties::PalleteColor(int index) const {
  switch (index) {
    case 1: return _PalleteColor_2;
    case 2: return _PalleteColor_3;
    case 3: return _PalleteColor_4;
    // Index 0 and every index outside 1 to 3 give the first colour.
    default: return _PalleteColor_1;
  }
}

}  // namespace game
