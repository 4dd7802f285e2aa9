#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The ad-break pop-up's holder: its handlers show the pop-up or do nothing. It notes when it
// started and the interval it was given; nothing reads them.
class AdBreakSystem : public engine::Behaviour {
 public:
  float AdInterval = 0.0f;
  float RewardedAdInterval = 0.0f;
  engine::Ref<engine::GameObject> AdBreakPopup;
  engine::Ref<engine::Image> CounterFill;
  engine::Ref<engine::Text> CounterValue;

  float interval = 0.0f;
  float intervalStartTime = 0.0f;

  void Start() override;
  void ShowAdbreakPopUp();
  void DoNotDisturb() {}
};

}  // namespace game
