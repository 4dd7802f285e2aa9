#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The game's front to the ad kit: screens and level components ask here for banners,
// interstitials and rewarded videos, and this adds the game's own rules: an ad-free window that
// an "ad free" video opens, an internet check before interstitials, and the resumption of a
// paused level after a rewarded video. It also keeps VornGameConstants::isInterstitialLoaded
// up to date for the free-drive ad break.
class VornAdHelper : public engine::Behaviour {
 public:
  inline static engine::Ref<VornAdHelper> instance;
  // Start of the present ad-free window on the local clock; the earliest time while none was
  // ever opened.
  inline static std::chrono::system_clock::time_point _adbreakStartTime =
      std::chrono::system_clock::time_point::min();

  // Raised by nobody in this game; screens subscribe to them.
  inline static engine::Event<> watchVideoFreeFuelEvent;
  inline static engine::Event<> watchVideoFreeCoinsEvent;
  inline static engine::Event<> watchVideoAdFreeRewardEvent;

  // An ad-free window is open: no more than Pause_Interstital_Timer_Minutes have passed on the
  // local clock since _adbreakStartTime.
  static bool isAdBreakOn();
  // Opens the ad-free window now (the "ad free" rewards, after hiding the banner).
  static void StartAdBreak();
  // Shows or hides the banner, unless an ad-free window is open.
  static void ToggleBanner(bool isOn);
  // Plays a rewarded video; `callback` is the reward and runs only once a video granted it,
  // after which a paused level resumes with its sound. No video, or one closed early: the kit's
  // toast says so and nothing else happens.
  static void ShowRewardedVideo(const std::function<void()>& callback);
  // An interstitial for the placement `action`, unless an ad-free window is open or the device
  // is offline. The caller never waits for it.
  void CheckForInterstitial(const std::string& action);
  // Asks for the ad permissions after the player's consent: a second of real time passes, and
  // nothing more happens.
  void CheckPermission();

  // The first instance survives scene loads; a later one removes its own object.
  void Awake() override;
  void Update() override;

  static void ResetStatics() {
    instance.reset();
    _adbreakStartTime = std::chrono::system_clock::time_point::min();
    watchVideoFreeFuelEvent.Clear();
    watchVideoFreeCoinsEvent.Clear();
    watchVideoAdFreeRewardEvent.Clear();
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  engine::Routine PermissionWait();
};

}  // namespace game
