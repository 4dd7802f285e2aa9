#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

// One of the free gift's boxes: its coins and its place in the overlay's list, filled when the
// boxes are shuffled; a tap opens it.
class RewardBox : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> BoxButton;
  int coins = 0;
  int index = 0;
  std::shared_ptr<engine::Sprite> boxOpenedSprite;

  void Start() override;
  void OpenBox();
};

}  // namespace game
