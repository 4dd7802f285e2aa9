#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The "Loading" overlay: it survives the loads it covers and counts up in random steps of 10 to
// 29 % every 0.6 s of real time, jumping to 100 % instead of showing 75 % or more, then goes
// 0.5 s later. It lasts 2.3 to 5.3 s, however long the scenes take.
class LoadingTips : public engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.6f;
  static constexpr float kEndSeconds = 0.5f;

  engine::Ref<engine::Text> loadingPercentage;
  engine::Ref<engine::Image> loadingWheel;  // its fill shows the progress
  int loadingInt = 0;                       // the shown percentage

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Count();
  void ShowProgress();
};

}  // namespace game
