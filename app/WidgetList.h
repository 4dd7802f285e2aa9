#pragma once

#include <string>
#include <vector>

namespace app {

// The widgets of the loaded scenes that take touches, one line each: the object's path from its
// root, which --tap, --hold and --release accept, and whether it is shown now. Buttons,
// toggles and sliders come first, then the other objects with pointer listeners (pedals,
// wheel), each group in creation order.
std::vector<std::string> WidgetList();

}  // namespace app
