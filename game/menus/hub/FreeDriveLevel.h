#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The free-drive tile: locked, it offers the unlock for coins (or the store when coins are
// short) and the remaining rewarded videos; unlocked, a day free drive. It refreshes when it
// starts, after each unlock step, and whenever a scene unloads while it is enabled (the store
// overlay closing), showing the next of its three pictures each time.
class FreeDriveLevel : public engine::Behaviour {
 public:
  // Which of the three pictures shows; moves on with every refresh.
  inline static int freeDriveSpriteCounter = 0;

  engine::Ref<engine::GameObject> lockedFreeDrive;
  engine::Ref<engine::GameObject> unlockedFreeDrive;
  engine::Ref<engine::GameObject> buyCoinsBtn;
  engine::Ref<engine::GameObject> unlockChapterBtn;
  engine::Ref<engine::Text> unlockCoins;
  engine::Ref<engine::Text> unlockVideoCount;
  engine::Ref<engine::Image> freeDriveChapterImage;
  std::vector<std::shared_ptr<engine::Sprite>> freeDriveChapterSprites;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshLevelStatus();
  void BuyCoins();
  // Unlocks free drive when the balance covers its price; nothing otherwise.
  void UnlockChapter();
  void DriveNow();
  void WatchVideoForFDUnlock();
  // The reward of one video: one fewer to watch, and free drive opens at none.
  void RewardForVideo();

  static void ResetStatics() { freeDriveSpriteCounter = 0; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  int unloads_ = 0;  // token of the scene-unload subscription; 0 while none
};

}  // namespace game
