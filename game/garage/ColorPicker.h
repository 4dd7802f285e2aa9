#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {

// Reads a colour from the colour image under the pointer. A pixel more transparent than the
// tolerance allows is refused and changes nothing.
class ColorPicker : public engine::Behaviour {
 public:
  bool isDraggable = false;
  engine::Color pickedColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<engine::GameObject> pickerObj;
  int alphaTolerancy = 0;
  // Accepted picks of the player so far; the panel paints the car only on a new one.
  int pickCount = 0;

  void Start() override;

  void OnEnter() { isDraggable = true; }
  void OnExit() { isDraggable = false; }
  // A click or drag at `screenPoint` (pixels).
  void OnClick(engine::Vec2 screenPoint);

  // Picks the pixel under the screen point; true when it was accepted.
  bool PickAt(engine::Vec2 screenPoint);
};

}  // namespace game
