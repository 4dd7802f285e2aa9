/*
 * Recolours a car by swapping materials in its renderers' slots. Enabling the object draws an
 * index and passes it to `SwitchColor`, which uses that one index for the body, both doors and the
 * matching decal, so the parts agree. `Paint` does each write and checks the slot, so a bad slot
 * number costs only that part its colour.
 */
#include "game/level/traffic/AiColorSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// Writes one slot of a renderer's list back; a slot it does not have is reported and skipped.
void Paint(engine::Renderer& renderer, int slot, std::shared_ptr<engine::Material> material,
           const char* what, const std::string& owner) {
  // The edit is made on a local list and the whole list is handed back, which leaves the other
  // slots with their materials.
  std::vector<std::shared_ptr<engine::Material>> list = renderer.sharedMaterials();
  if (slot < 0 || slot >= static_cast<int>(list.size())) {
    engine::Log::Warning("AiColorSwitch on '{}': the {} has no material slot {} (it has {})", owner,
                         what, slot, list.size());
    return;
  }
  list[static_cast<size_t>(slot)] = std::move(material);
  renderer.sharedMaterials(std::move(list));
}
}  // namespace

void AiColorSwitch::OnEnable() {
  if (!body) return;
  // Two is the minimum because the draw leaves out the last entry: two materials give index 0
  // every time, four give 0 to 2.
  if (myMaterials.size() < 2) {
    engine::Log::Warning(
        "AiColorSwitch on '{}': {} material(s) to choose from, at least two are needed; the "
        "paint stays as it is",
        gameObject().name(), myMaterials.size());
    return;
  }
  // The last material is left out of the draw, as the car lists are laid out for.
  SwitchColor(engine::Random::Range(0, static_cast<int>(myMaterials.size()) - 1));
}

void AiColorSwitch::SwitchColor(int k) {
  // A direct caller may pass the last index too; only the random draw avoids it.
  if (k < 0 || k >= static_cast<int>(myMaterials.size())) {
    engine::Log::Warning("AiColorSwitch on '{}': no colour {} among {}", gameObject().name(), k,
                         myMaterials.size());
    return;
  }
  const std::string& owner = gameObject().name();
  const auto& material = myMaterials[static_cast<size_t>(k)];
  if (body) Paint(*body, myMaterialNumInOrder, material, "body", owner);
  // The decal is written after the paint, so if both slot numbers are equal the decal is what
  // remains.
  if (body && !myDecalMaterials.empty()) {
    if (k < static_cast<int>(myDecalMaterials.size())) {
      Paint(*body, myDecalMaterialNum, myDecalMaterials[static_cast<size_t>(k)], "body", owner);
    } else {
      engine::Log::Warning("AiColorSwitch on '{}': no decal for colour {} ({} decals)", owner, k,
                           myDecalMaterials.size());
    }
  }
  if (leftDoor) Paint(*leftDoor, leftDoorMaterilNum, material, "left door", owner);
  if (rightDoor) Paint(*rightDoor, rightDoorMaterialNum, material, "right door", owner);
}

}  // namespace game
