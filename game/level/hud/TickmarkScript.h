#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The tick shown at a passed checkpoint: the message "showTickMark" shows it for 2 s.
class TickmarkScript : public engine::Behaviour {
 public:
  void Awake() override;
  void showTickMark();

 private:
  engine::Routine ShowFor2Seconds();

  engine::RoutineHandle shown_;
};

}  // namespace game
