#pragma once

#include "engine/core/Component.h"

namespace game {

// On a road sign that free drive does without: its object hides when a free drive starts.
class freeDriveRoadsignsDisable : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
