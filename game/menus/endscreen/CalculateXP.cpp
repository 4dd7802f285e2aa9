/*
 * Shows the XP level and moves the bar on from the previous XP. Start reads the values, sets the
 * label, may launch XPProgress and then runs the unlock checks, which do not wait for the
 * animation.
 */
#include "game/menus/endscreen/CalculateXP.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/VornGameConstants.h"
#include "game/state/XPLevel.h"

namespace game {

using VGC = VornGameConstants;

void CalculateXP::Start() {
  if (XPFillSlider) XPFillSlider->fillAmount(VGC::previousXPFloat());
  xpLevel = xp::Current();
  xp::StoreCount();
  xpLevelUP = xp::WholeLevel(xpLevel);
  // The label is one above the whole level, so a whole level of 2 reads "LVL 3".
  if (XPLevelText) XPLevelText->text("LVL " + std::to_string(xpLevelUP + 1));
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  // After a level-up the results screen has moved the bar already.
  if (active && active->name() == "GameOver" && !VGC::isIntroXPAnimPlayed) {
    StartCoroutine(XPProgress(xpLevel - VGC::previousXP()));
  }
  CheckForChapterUnlock();
  CheckForCarUnlock();
}

void CalculateXP::CheckForChapterUnlock() { xp::CheckForChapterUnlock(); }

void CalculateXP::CheckForCarUnlock() { xp::CheckForCarUnlock(); }

engine::Routine CalculateXP::XPProgress(float target) {
  xp::BarMotion motion;
  motion.Start(target, xpLevel);
  float t = 0.0f;
  while (t < static_cast<float>(duration)) {
    // At needs this argument, but the result is not used: the label keeps the level Start gave it.
    bool wrapped = false;
    xpLevelInc = motion.At(t, wrapped);
    if (XPFillSlider) XPFillSlider->fillAmount(xpLevelInc);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

}  // namespace game
