#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// An older challenge-level button: its check status (ScoreManager::GetCheckStatusFor) is read
// when it starts; Lock and Unlock show it locked or open, the check mark for status 1 only.
class LevelStatusChallenge : public engine::Behaviour {
 public:
  int CurrentLevelNumber = 0;
  int checkStatus = 0;
  engine::Ref<engine::GameObject> LockImg;
  engine::Ref<engine::GameObject> LevelNo;
  engine::Ref<engine::GameObject> LevelCheck;

  void Start() override;
  void Lock();
  void Unlock();
};

}  // namespace game
