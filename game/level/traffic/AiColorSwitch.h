#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// Paints an AI car in a colour drawn from its list each time it is enabled. The last material of
// the list is never drawn; a list of fewer than two leaves the paint as it is.
class AiColorSwitch : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> body;
  std::vector<std::shared_ptr<engine::Material>> myMaterials;
  // As long as myMaterials, or empty for a car without decals.
  std::vector<std::shared_ptr<engine::Material>> myDecalMaterials;
  engine::Ref<engine::Renderer> leftDoor;
  engine::Ref<engine::Renderer> rightDoor;
  int leftDoorMaterilNum = 0;
  int rightDoorMaterialNum = 0;
  int myMaterialNumInOrder = 0;
  int myDecalMaterialNum = 0;

  void OnEnable() override;
  void SwitchColor(int k);
};

}  // namespace game
