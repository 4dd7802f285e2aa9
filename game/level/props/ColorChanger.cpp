/*
 * Counts touches each frame and uses armed_ to turn one held four-finger touch into a single
 * colour step.
 */
#include "game/level/props/ColorChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"

namespace game {

void ColorChanger::Update() {
  const int touches = engine::Input::touchCount();
  if (touches == 0) {
    armed_ = true;
    return;
  }
  if (touches < 4 || !armed_) return;
  // Disarmed before the checks below, so a missing material is logged once per tap and not every
  // frame.
  armed_ = false;
  if (myColors.empty() || !myMaterial) {
    engine::Log::Warning("ColorChanger '{}': no colours or no material to paint",
                         gameObject().name());
    return;
  }
  if (curColor < 0 || curColor >= static_cast<int>(myColors.size())) curColor = 0;
  myMaterial->color(myColors[static_cast<size_t>(curColor)]);
  if (++curColor >= static_cast<int>(myColors.size())) curColor = 0;
}

}  // namespace game
