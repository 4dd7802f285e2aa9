#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// Reveals a level page's buttons one after another each time the page is shown: every child
// but one named "Image" (the page's picture) is hidden, then shown 0.06 s (scaled) after the one
// before it. Add it once the page's buttons exist.
class AnimatedLevels : public engine::Behaviour {
 public:
  static constexpr int kLevels = 10;
  static constexpr float kStepSeconds = 0.06f;

  std::vector<engine::Ref<engine::GameObject>> levels;

  void OnEnable() override;

 private:
  engine::Routine Reveal();
};

}  // namespace game
