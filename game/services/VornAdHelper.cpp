/*
 * Stands between the game and the ad kit and decides whether a request goes through. Banners and
 * interstitials are held back while the ad-free window is open; rewarded videos are not. The
 * window is just a start time: StartAdBreak sets it, and isAdBreakOn compares it with the clock on
 * each call, so no timer has to close it.
 */
#include "game/services/VornAdHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/platform/Device.h"
#include "game/services/ToastUtils.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/StorePref.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using Kit = Quenda::BaseQuendaManager;
using VGC = VornGameConstants;

}  // namespace

void VornAdHelper::Awake() { engine::KeepFirstInstance(this, instance); }

void VornAdHelper::Update() {
  // Refreshed on each update; Exists() is asked first, so Instance() is not reached while there is
  // no kit.
  VGC::isInterstitialLoaded = Kit::Exists() && Kit::Instance().InterstitialAvailable();
}

bool VornAdHelper::isAdBreakOn() {
  // Must come before the subtraction: taking the earliest time from now would overflow the clock's
  // signed count.
  if (_adbreakStartTime == std::chrono::system_clock::time_point::min()) return false;
  const std::chrono::duration<double, std::ratio<60>> minutes =
      engine::Device::Now() - _adbreakStartTime;
  // Fractions count and the limit is included: with a limit of 5, 4.9 and 5.0 minutes are inside
  // the window, 5.1 is not.
  return minutes.count() <= static_cast<double>(VGC::Pause_Interstital_Timer_Minutes());
}

// A call during an open window restarts it from now; the time left is not added.
void VornAdHelper::StartAdBreak() { _adbreakStartTime = engine::Device::Now(); }

void VornAdHelper::ToggleBanner(bool isOn) {
  // Blocks hiding as well as showing, so a banner must be hidden before StartAdBreak is called.
  if (isAdBreakOn()) return;
  const bool debug = Quenda::StorePref::IsDebug();
  if (debug) {
    ToastUtils::ShowMessage(isOn ? "SHOW BANNER" : "HIDE BANNER", ToastUtils::Position::bottom,
                            ToastUtils::Time::twoSecond);
  }
  engine::Log::Info("{}{}", isOn ? "SHOW BANNER " : "HIDE BANNER ", debug);
  if (isOn) {
    Kit::Instance().ShowBanner(false);
  } else {
    Kit::Instance().HideBanner();
  }
}

void VornAdHelper::ShowRewardedVideo(const std::function<void()>& callback) {
  engine::Log::Info("show reward");
  // The callback is copied into the closure, so the caller's own need not outlive this call. The
  // reward comes first, then the level resumes, then its sound; unset hooks are skipped.
  Kit::Instance().ShowRewardToastError([callback] {
    if (callback) callback();
    const StateHooks& hooks = StateHooks::Get();
    if (hooks.resumePausedLevel) hooks.resumePausedLevel();
    if (hooks.levelAudioOn) hooks.levelAudioOn();
  });
}

void VornAdHelper::CheckForInterstitial(const std::string& action) {
  if (isAdBreakOn()) return;
  if (!VGC::IsInternetAvailable()) return;
  // The close callback only logs; its two flags are ignored, so nothing in the game depends on how
  // the ad ended.
  Kit::Instance().ActionInter(action, [action](bool, bool) {
    engine::Log::Info("======== Inter Ads Close callback action {}=============", action);
  });
}

void VornAdHelper::CheckPermission() { StartCoroutine(PermissionWait()); }

engine::Routine VornAdHelper::PermissionWait() { co_await engine::WaitRealtime(1.0f); }

}  // namespace game
