#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The free-gift button of the other screens: the countdown to the next gift while it is not due
// (the timer's parent is the countdown panel), the "due" marker once it is; a tap opens the
// overlay "Rewards".
class RewardButton : public engine::Behaviour {
 public:
  inline static engine::Ref<RewardButton> instance;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::GameObject> blip;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Image> giftImage;

  void Awake() override;
  void Start() override;

  // Offline, the no-internet pop-up; otherwise the overlay over this screen.
  void OpenRewardScreen();
  void UpdateRewardButton();

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
