#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace game {

// A second garage-entry widget: a random car picture (textures "1" to "5") and, while a new
// car waits in the garage, an exclamation badge.
class GarageButtons : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<engine::Image> carImage;
  engine::Ref<engine::GameObject> SpawnerBlip;
  std::shared_ptr<engine::Texture> NewCarSprite;

  void Start() override;
  void OnEnable() override;

 private:
  void Badge();
};

}  // namespace game
