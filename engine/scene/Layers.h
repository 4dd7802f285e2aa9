#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named layers 0 to 31 and masks over them. The built-in names are fixed; content names the
// rest once per run.
class LayerMask {
 public:
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // Mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int Everything = ~0;
};

}  // namespace engine
