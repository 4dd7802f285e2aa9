#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

// The free-drive ad-break panel. Nothing in the game opens a break by itself: the panel's
// buttons and animation events call these operations. While a break is on, pausing the
// application leaves the drive alone (see UIManager::OnApplicationPause).
class FreeDriveAdBreak : public engine::Behaviour {
 public:
  inline static engine::Ref<FreeDriveAdBreak> instance;

  float StartTime = 0.0f;  // game time of the last ResetTimer, seconds
  engine::Ref<engine::Text> adbreakVideoText;
  engine::Ref<engine::Animator> anim;
  bool isInterstitialAdBreakOn = false;

  void Awake() override;
  void Start() override;

  // Minutes of game time since StartTime.
  float TimeLapsedFromStart() const;
  bool isReadyToShowAdBreak() const;

  void ShowAdBreakStartPanel();
  void ShowInterstitialAdBreak();
  void ShowGameStartPanel();
  void WatchVideoDontDisturb();
  void AdFreeReward();
  void ResetTimer();
  void ResumeGame();

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
