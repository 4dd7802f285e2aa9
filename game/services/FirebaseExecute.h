#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/platform/AppPlatformSdk.h"

namespace game {

// Starts the services once per run, from the boot scene: the app-platform SDK's dependency
// check and then its analytics, push messaging and remote config; the second analytics SDK;
// the connectivity loop; and the ad kit once the remote-config fetch has ended (polled each
// second of game time, at most ten retries, so the kit starts between 1 and 11 s after launch
// whatever the SDK does). The first instance survives scene loads; a later one removes its own
// object.
class FirebaseExecute : public engine::Behaviour {
 public:
  inline static engine::Ref<FirebaseExecute> instance;
  // 0 while waiting; 1 once the remote-config fetch has ended, whatever its result; -1 when the
  // dependency check found the SDK unusable.
  inline static int IsFirebaseInitied = 0;
  // Readiness polls retried so far.
  inline static int count = 0;

  void Awake() override;
  void CheckIfFirebaseHasInited();
  void InitializeFirebase();
  void SetUpAppMetricka();

  virtual void OnMessageReceived(const engine::PushMessage& message);
  virtual void OnTokenReceived(const std::string& token);

  static void ResetStatics() {
    instance.reset();
    IsFirebaseInitied = 0;
    count = 0;
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  void OnDependencies(engine::DependencyStatus status);
};

}  // namespace game
