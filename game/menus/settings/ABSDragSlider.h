#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The ABS drag slider (0 to 1): it shows and sets the catalogue's drag factor (or one less it,
// `Inverse`), and in a level a drag factor above 0.98 switches the ABS off.
class ABSDragSlider : public engine::Behaviour {
 public:
  // Optional: the value with two decimals.
  engine::Ref<engine::Text> DragValue;
  engine::Ref<engine::Slider> TurnDragSlider;
  bool Inverse = false;

  void Awake() override;
  void Start() override;
  void UpdateDrag();

 private:
  void ShowValue();
};

}  // namespace game
