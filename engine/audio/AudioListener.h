#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where sound is heard from (usually on the main camera). The global volume scales every source
// of the current world.
class AudioListener : public Behaviour {
 public:
  // In [0, 1]; 1 at start.
  static float volume();
  static void volume(float v);

 protected:
  void OnEnable() override;
};

}  // namespace engine
