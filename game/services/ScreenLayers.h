#pragma once

namespace game {

// The sorting order that puts a new UI layer above every layer of the loaded scenes: the
// highest order among them + 1, or 2 when there is none.
int SortingOrderAboveAll();

}  // namespace game
