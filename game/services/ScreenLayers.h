#pragma once

#include <string_view>

namespace engine {
class Canvas;
}  // namespace engine

namespace game {

// The sorting order that puts a new UI layer above every layer of the loaded scenes: the
// highest order among them + 1, or 2 when there is none.
int SortingOrderAboveAll();

// A copy of the template at `path`, whose root is a UI layer, placed above every layer that was
// there. When the template is missing, builds nothing or has no layer, none: the warning names
// `kind`, the path and `consequence`, and a copy without a layer is removed.
engine::Canvas* InstantiateAboveAll(const char* path, std::string_view kind,
                                    std::string_view consequence);

}  // namespace game
