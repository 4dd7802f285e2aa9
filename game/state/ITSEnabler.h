#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

// Sits on the traffic system's object and switches the traffic off, by deactivating that
// object, in the levels of the first chapter listed in ITSOFF_LEVELS.
class ITSEnabler : public engine::Behaviour {
 public:
  inline static const std::vector<int> ITSOFF_LEVELS = {1, 4, 3, 5, 7, 11, 20, 34, 36, 79};

  void Start() override { DisableITS(); }
  void DisableITS();
};

}  // namespace game
