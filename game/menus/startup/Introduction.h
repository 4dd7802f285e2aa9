#pragma once

#include "engine/core/Component.h"

namespace game {

// The older start screen: at 30 frames a second it waits two seconds of scaled time and loads
// the older chapter menu "Chapters". No current scene holds it.
class Introduction : public engine::Behaviour {
 public:
  static constexpr const char* kNextScene = "Chapters";
  static constexpr float kWaitSeconds = 2.0f;

  void Start() override;

 private:
  engine::Routine LoadNext();
};

}  // namespace game
