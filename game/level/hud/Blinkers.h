#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// One indicator button (0 left, 1 right). A tap switches its side on, and the other side off,
// or switches it off again; a side switches itself off 7 s after it was last switched on. The
// car's indicator lamps and the indicator sound follow.
class Blinkers : public engine::Behaviour {
 public:
  static constexpr float kAutoOffSeconds = 7.0f;

  int myType = 0;
  engine::Ref<Blinkers> otherBlinker;
  // The lit indicator image.
  engine::Ref<engine::GameObject> myChild;

  // The button's handler.
  void StartBlinker();
  // Switches this side off (and forgets its pending switch-off).
  void StopBlinker();

  bool isOn() const;

 private:
  bool ValidSide() const { return myType == 0 || myType == 1; }
  void SetCarIndicator(bool on) const;
};

}  // namespace game
