#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The game's front to the ad kit: banners, interstitials and rewarded videos go through here
// and nowhere else. Until the ad services exist no ad is ever ready: the banner calls only log,
// an interstitial is skipped, and a rewarded video reports that it is not available without
// running its reward, which is what a caller sees whenever a video is not ready.
class VornAdHelper : public engine::Behaviour {
 public:
  inline static engine::Ref<VornAdHelper> instance;

  // An ad-free window is open (never, for now).
  static bool isAdBreakOn() { return false; }
  // Shows or hides the banner.
  static void ToggleBanner(bool isOn);
  // Plays a rewarded video; `callback` is the reward and runs only once a video granted it.
  // Returns whether a video was shown; false (logged) when none is available.
  static bool ShowRewardedVideo(const std::function<void()>& callback);
  // An interstitial for the placement `action`, when one is ready.
  void CheckForInterstitial(const std::string& action);
  // Asks for the ad permissions after the player's consent: a second of real time passes, and
  // nothing more happens.
  void CheckPermission();

  // The first instance survives scene loads; a later one removes its own object.
  void Awake() override;

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  engine::Routine PermissionWait();
};

}  // namespace game
