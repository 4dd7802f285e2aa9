/*
 * Draws one index and puts the material at that index on four objects, so their looks match.
 */
#include "game/garage/GarageColors.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace game {

void GarageColors::Start() {
  if (garage1Colors.empty()) return;
  // The first list alone sets the range. If it has 5 entries and another has 3, a draw of 4 leaves
  // that other wall unchanged.
  const int r = engine::Random::Range(0, static_cast<int>(garage1Colors.size()));
  auto paint = [r](const engine::Ref<engine::GameObject>& go,
                   const std::vector<std::shared_ptr<engine::Material>>& colors) {
    if (!go || r >= static_cast<int>(colors.size())) return;
    auto* renderer = go->GetComponent<engine::Renderer>();
    if (!renderer) return;
    // Only slot 0 is replaced; further material slots are written back as read.
    auto mats = renderer->sharedMaterials();
    if (mats.empty()) mats.resize(1);
    mats[0] = colors[r];
    renderer->sharedMaterials(std::move(mats));
  };
  paint(garage1, garage1Colors);
  paint(garage2, garage2Colors);
  paint(garage3, garage3Colors);
  paint(garage4, garage4Colors);
}

}  // namespace game
