#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// Starts the services once per run, from the boot scene: the app-platform SDK's remote config
// first, then the ad kit once that fetch has ended (polled each second of game time, at most
// ten retries, so the kit starts between 1 and 11 s after launch whatever the fetch does). The
// first instance survives scene loads; a later one removes its own object.
class ServiceStartup : public engine::Behaviour {
 public:
  inline static engine::Ref<ServiceStartup> instance;
  // 0 while the remote-config fetch runs; 1 once it has ended, whatever its result.
  inline static int IsFirebaseInitied = 0;
  // Polls retried so far.
  inline static int count = 0;

  void Awake() override;
  void CheckIfFirebaseHasInited();

  static void ResetStatics() {
    instance.reset();
    IsFirebaseInitied = 0;
    count = 0;
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
