/*
 * Picks a scale factor at start and sets the screen to that share of the recorded size, through a
 * routine that RevertResolution reuses with factor 1.
 */
#include "game/level/world/ScreenResManager.h"

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Time.h"
#include "game/state/VornGameConstants.h"

namespace game {

void ScreenResManager::Awake() { engine::KeepFirstInstance(this, instance); }

void ScreenResManager::Start() {
  float factor = defaultResPercent;
  if (useLowRes) {
    engine::Log::Info("Use low res");
    factor = lowResPercent;
  }
  StartCoroutine(ApplyResolution(factor));
}

void ScreenResManager::RevertResolution() { StartCoroutine(ApplyResolution(1.0f)); }

engine::Routine ScreenResManager::ApplyResolution(float factor) {
  // Scaling starts from the recorded size, not the current one, so repeated calls do not compound.
  // A 1920 x 1080 screen at 0.6 gives 1152 x 648; fractions are cut off.
  const engine::Vec2 screen = VornGameConstants::ScreenRes;
  const int w = static_cast<int>(screen.x * factor);
  const int h = static_cast<int>(screen.y * factor);
  if (w <= 0 || h <= 0) {
    // Nothing recorded the screen at start-up (a scene opened on its own): keep what there is.
    engine::Log::Warning("ScreenResManager: no usable screen size ({} x {} at {}); resolution kept",
                         screen.x, screen.y, factor);
  } else {
    engine::Screen::SetResolution(w, h, true);
  }
  co_await engine::EndOfFrame();
}

}  // namespace game
