#include "game/services/VornAdHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"

namespace game {

void VornAdHelper::Awake() { engine::KeepFirstInstance(this, instance); }

void VornAdHelper::ToggleBanner(bool isOn) {
  if (isAdBreakOn()) return;
  engine::Log::Info(isOn ? "SHOW BANNER" : "HIDE BANNER");
}

bool VornAdHelper::ShowRewardedVideo(const std::function<void()>&) {
  engine::Log::Info("show reward");
  engine::Log::Warning("Rewarded video not available");
  return false;
}

void VornAdHelper::CheckForInterstitial(const std::string& action) {
  if (isAdBreakOn()) return;
  engine::Log::Info("Interstitial not available for {}", action);
}

void VornAdHelper::CheckPermission() { StartCoroutine(PermissionWait()); }

engine::Routine VornAdHelper::PermissionWait() { co_await engine::WaitRealtime(1.0f); }

}  // namespace game
