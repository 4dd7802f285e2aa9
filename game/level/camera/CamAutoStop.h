#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Ends the hint animation of the HUD's camera button: 5 s after the level starts, and 5 s after
// the parking judge plays the hint again (the message "StartIenumeratoe").
class CamAutoStop : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Stop();
  void StartIenumeratoe();

 private:
  void PlayEmpty();
  engine::Routine StopLater();
};

}  // namespace game
