#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The end screen's XP bar: "LVL " and the shown level, and a bar (an image's fill) that moves by
// the XP of the last win over three seconds, unless the results screen has moved it already.
// Starting, it also unlocks the chapters and cars the XP pays for.
class CalculateXP : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> XPFillSlider;
  engine::Ref<engine::Text> XPLevelText;
  int duration = 3;
  float xpLevel = 0.0f;
  int xpLevelUP = 0;
  float xpLevelInc = 0.0f;

  void Start() override;
  void CheckForChapterUnlock();
  void CheckForCarUnlock();

 private:
  engine::Routine XPProgress(float target);
};

}  // namespace game
