/*
 * Tracks when an ad break is due in free drive and switches the panel's animator states, the pause
 * and the ads. ShowAdBreakStartPanel freezes the game, ResetTimer closes the panels and restarts
 * the interval, and ResumeGame lets time run again. `isInterstitialAdBreakOn` marks a break in
 * progress.
 */
#include "game/level/freedrive/FreeDriveAdBreak.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/services/VornAdHelper.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

}  // namespace

void FreeDriveAdBreak::Awake() {
  instance = this;
  anim = GetComponent<engine::Animator>();
}

void FreeDriveAdBreak::Start() {
  VGC::FDAdBreakCurrentInterval = VGC::FreeDriveAdBreakInterval();
  if (adbreakVideoText) {
    adbreakVideoText->text(
        fmt::format("DON'T DISTURB ME FOR NEXT {:.0f} MINS!", VGC::FDAdBreakIntervalExtended()));
  }
}

float FreeDriveAdBreak::TimeLapsedFromStart() const {
  // Seconds to minutes: a StartTime of 120 and a clock at 420 give 5.
  return (engine::Time::time() - StartTime) / 60.0f;
}

bool FreeDriveAdBreak::isReadyToShowAdBreak() const {
  // An interval of 5 is due at exactly 5 minutes, provided an ad is loaded and no break is on.
  return VGC::FDAdBreakCurrentInterval <= TimeLapsedFromStart() && VGC::isInterstitialLoaded &&
         !isInterstitialAdBreakOn;
}

void FreeDriveAdBreak::ShowAdBreakStartPanel() {
  isInterstitialAdBreakOn = true;
  if (anim) anim->SetBool("AdBreakStart", true);
  // ResetTimer does not undo this; only ResumeGame sets the scale back to 1.
  engine::Time::timeScale(0.0f);
}

void FreeDriveAdBreak::ShowInterstitialAdBreak() {
  // Returns before the flag is set, so without a loaded ad no break begins.
  if (!VGC::isInterstitialLoaded) return;
  isInterstitialAdBreakOn = true;
  if (VornAdHelper* ads = VornAdHelper::instance.get()) {
    ads->CheckForInterstitial("adbreak");
  } else {
    engine::Log::Warning("FreeDriveAdBreak: no ad helper for the ad break");
  }
}

void FreeDriveAdBreak::ShowGameStartPanel() {
  if (anim) anim->SetBool("GameStartPanel", true);
}

void FreeDriveAdBreak::WatchVideoDontDisturb() {
  // The reward can arrive after this panel is gone, so the callback tests a Ref.
  engine::Ref<FreeDriveAdBreak> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->AdFreeReward();
  });
}

void FreeDriveAdBreak::AdFreeReward() {
  VornAdHelper::ToggleBanner(false);
  VornAdHelper::StartAdBreak();
}

void FreeDriveAdBreak::ResetTimer() {
  if (anim) {
    anim->SetBool("AdBreakStart", false);
    anim->SetBool("GameStartPanel", false);
  }
  isInterstitialAdBreakOn = false;
  StartTime = engine::Time::time();
}

void FreeDriveAdBreak::ResumeGame() { engine::Time::timeScale(1.0f); }

}  // namespace game
