/*
 * Ties a slider to the car catalogue's drag factor and, in a level, to the ABS switch: Start shows
 * the current factor, then each move goes through UpdateDrag.
 */
#include "game/menus/settings/ABSDragSlider.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/settings/OverlayLinks.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

// Above this drag factor the ABS is off.
constexpr float kAbsLimit = 0.98f;

}  // namespace

void ABSDragSlider::Awake() {
  if (TurnDragSlider) TurnDragSlider->maxValue(1.0f);
}

void ABSDragSlider::Start() {
  if (!TurnDragSlider) return;
  if (CarDynamicData* cars = CarDynamicData::carDynamicData.get()) {
    // Set without notifying and before subscribing, so opening the screen changes neither the
    // factor nor ABSOn.
    TurnDragSlider->SetValueWithoutNotify(cars->dragfactor);
  } else {
    engine::Log::Warning("ABSDragSlider: no car catalogue; the slider sets no drag factor");
  }
  ShowValue();
  TurnDragSlider->onValueChanged().Subscribe(this, [this](float) { UpdateDrag(); });
}

void ABSDragSlider::UpdateDrag() {
  if (!TurnDragSlider) return;
  const float value = TurnDragSlider->value();
  const float drag = Inverse ? 1.0f - value : value;
  if (CarDynamicData* cars = CarDynamicData::carDynamicData.get()) cars->dragfactor = drag;
  // With Inverse, a value of 0.01 gives a drag of 0.99, above the limit, so the ABS goes off.
  if (overlay::Level()) VornGameConstants::ABSOn(drag <= kAbsLimit);
  ShowValue();
}

void ABSDragSlider::ShowValue() {
  if (DragValue) DragValue->text(fmt::format("{:.2f}", TurnDragSlider->value()));
}

}  // namespace game
