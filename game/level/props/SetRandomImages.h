#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class Image;
}  // namespace engine

namespace game {

// Shows one sprite of its list, picked at random, on its own image.
class SetRandomImages : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> _imageList;
  engine::Ref<engine::Image> _imageToChange;

  void Awake() override;
  void Start() override;
};

}  // namespace game
