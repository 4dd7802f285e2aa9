#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace game {

// A segmented gauge (fuel, health): a row of bar images lit from the first one, or a slider.
// One bar left shows red. With blinking, the bar just emptied flashes three times over 2.5 s of
// real time (so it flashes while the game is paused) and ends off.
class BarPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> BarsPanel;
  engine::Ref<engine::Slider> mySlider;
  // Collected from BarsPanel's children when the gauge wakes, in child order.
  std::vector<engine::Ref<engine::Image>> Bars;
  std::shared_ptr<engine::Sprite> barOnYellow, barOnRed, barOff;
  bool isSlider = false;

  void Awake() override;

  // Lights `value` bars. A value above the number of bars (or, blinking, equal to it) is
  // ignored, as is a negative one.
  void SetBars(int value, bool isBlinking);

 private:
  void Show(int value);
  void SetBar(int index, const std::shared_ptr<engine::Sprite>& sprite);
  engine::Routine Blink(int value);

  engine::RoutineHandle blink_;
};

}  // namespace game
