#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace game {

// Renders the game below the screen's own size, a share of the size recorded at start-up. The
// first one lives as long as the application; one in a later scene removes itself.
class ScreenResManager : public engine::Behaviour {
 public:
  inline static engine::Ref<ScreenResManager> instance;

  bool useLowRes = true;
  float lowResPercent = 0.6f;
  float defaultResPercent = 0.75f;

  void Awake() override;
  void Start() override;
  // Back to the full recorded size.
  void RevertResolution();

 private:
  engine::Routine ApplyResolution(float factor);

  static void ResetStatics() { instance = {}; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
