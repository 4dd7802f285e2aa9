/*
 * Shows a small number as a row of bar images, or on a slider when isSlider is set. Awake must
 * collect the images before SetBars is used, since with an empty row any value above 0 is refused.
 * A new accepted value stops a running flash first, so the two never compete for the same bars.
 */
#include "game/level/hud/BarPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {
constexpr float kBlinkStep = 0.5f;
}  // namespace

void BarPanel::Awake() {
  if (!BarsPanel) return;
  Bars.clear();
  engine::Transform& panel = BarsPanel->transform();
  for (int i = 0; i < panel.childCount(); ++i) {
    if (auto* image = panel.GetChild(i)->gameObject().GetComponent<engine::Image>()) {
      Bars.push_back(image);
    }
  }
}

void BarPanel::SetBar(int index, const std::shared_ptr<engine::Sprite>& sprite) {
  if (index >= 0 && index < static_cast<int>(Bars.size()) && Bars[index]) {
    Bars[index]->sprite(sprite);
  }
}

void BarPanel::Show(int value) {
  for (int i = 0; i < static_cast<int>(Bars.size()); ++i)
    SetBar(i, i < value ? barOnYellow : barOff);
}

void BarPanel::SetBars(int value, bool isBlinking) {
  if (isSlider) {
    if (mySlider) mySlider->value(static_cast<float>(value));
    return;
  }
  const int count = static_cast<int>(Bars.size());
  // Flashing uses the bar just after the lit ones, so a full row has none to flash. Refused values
  // leave the display unchanged.
  if (value < 0 || value > count || (isBlinking && value == count)) return;
  if (blink_.IsRunning()) StopCoroutine(blink_);
  if (isBlinking) {
    if (isActiveAndEnabled()) {
      blink_ = StartCoroutine(Blink(value));
      return;
    }
    // A hidden gauge cannot run the flashes; it shows where they would end.
  }
  Show(value);
  if (value == 1) SetBar(0, barOnRed);
}

// For a value of 2, bars 0 and 1 stay lit while bar 2 flashes three times over 2.5 s and ends
// dark.
engine::Routine BarPanel::Blink(int value) {
  Show(value);
  if (value == 0) SetBar(0, barOnRed);
  const auto& lit = value == 0 ? barOnRed : barOnYellow;
  for (int flash = 0; flash < 3; ++flash) {
    if (flash > 0) {
      SetBar(value, barOff);
      co_await engine::WaitRealtime(kBlinkStep);
    }
    SetBar(value, lit);
    co_await engine::WaitRealtime(kBlinkStep);
  }
  SetBar(value, barOff);
  if (value == 1) SetBar(0, barOnRed);
}

}  // namespace game
