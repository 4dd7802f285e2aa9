#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One level button of a level page. Its level is its place among its siblings plus one, so a
// page of ten buttons holds levels 1 to 10 of the current chapter. It shows the level locked or
// open, with the medal of its best stars and a tick once played, refreshes whenever
// ScoreManager::LevelUnlockCheckEvent is raised, and starts its level on a click.
class LevelStatus : public engine::Behaviour {
 public:
  int currentLevelNumber = 0;
  engine::Ref<engine::Button> _levelbutton;
  engine::Ref<engine::GameObject> lockImg;  // child "LockIcon"
  engine::Ref<engine::Text> levelNum;       // child "LevelNum"
  engine::Ref<engine::Image> lvlBadge;      // child "RewardBadge"
  engine::Ref<engine::GameObject> tick;     // child "Tick"
  engine::Color levelNumEnableColor = engine::Color::White();
  engine::Color levelNumDisableColor{0.6f, 0.6f, 0.6f, 1.0f};
  // The open button's picture; none keeps the scene's.
  std::shared_ptr<engine::Sprite> enableSprite;
  // The button's picture as the scene has it, taken when the button wakes.
  std::shared_ptr<engine::Sprite> disenableSprite;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckLevelStatus();
  void Lock();
  void Unlock();
  // The click: starts the level when online, or offline for the first "Grace_plays" levels of
  // Chapter1; otherwise raises the app-wide no-internet pop-up.
  void StartLevel();

 private:
  engine::Image* ButtonImage() const;
  void Listen();

  bool started_ = false;
  int listening_ = 0;  // token of the subscription; 0 while not listening
};

}  // namespace game
