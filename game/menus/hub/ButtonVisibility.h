#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

// Colours a chapter tab's name by whether its toggle is on; a garage button keeps its colour.
class ButtonVisibility : public engine::Behaviour {
 public:
  bool isGarageBtn = false;
  engine::Color textEnabledColor = engine::Color::White();
  engine::Color textDisabledColor{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Ref<engine::Text> buttonText;  // child "ChapterName"

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Toggle> toggle_;
};

}  // namespace game
