/*
 * Keeps one process-wide table of 32 layer names, which lookups scan in index order and masks are
 * built from.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Slots without a name hold an empty string, so an empty name would otherwise match the first of
  // them, slot 3 at the start.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i) {
    if (Names()[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) return;
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names) {
    const int l = NameToLayer(n);
    // With the built-in names, "Water" (4) and "UI" (5) give 16 | 32 = 48.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

}  // namespace engine
