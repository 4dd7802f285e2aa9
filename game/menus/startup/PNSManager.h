#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "game/services/VornPNSAndroid.h"

namespace game {

// The switch for push registration, one per application (the first copy survives scene loads).
class PNSManager : public engine::Behaviour {
 public:
  inline static engine::Ref<PNSManager> instance;

  // The push-registration component it switches on; set in the scene.
  engine::Ref<VornPNSAndroid> pnsScript;

  void Awake() override;

  // Enables `pnsScript` and stores "PNSActivated" = 1.
  void EnablePNSScript();
  // "PNSActivated", 0 until push registration was switched on.
  static int PNSActivated();
  static void PNSActivated(int value);

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
