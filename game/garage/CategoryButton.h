/*
 * Declares the toggle that stands for one vehicle category. The instances share a static event, so
 * a single raise reaches every subscribed toggle, while the parts, the tap guard and the
 * subscription tokens belong to each instance.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/state/GameEnums.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// One toggle of the garage's category strip: switched on, it shows its category; every toggle
// follows the shown category when `buttonToggleStateEvent` is raised.
class CategoryButton : public engine::Behaviour {
 public:
  inline static engine::Event<> buttonToggleStateEvent;
  // The event is static and outlives the scene's objects, so its subscribers are dropped when the
  // run state resets.
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { buttonToggleStateEvent.Clear(); }};

  VehicleCategory CarCategory = VehicleCategory::Vehicle_Cat_1;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::GameObject> checkMark;
  engine::Ref<engine::Text> toggleBtnText;
  engine::Ref<engine::Toggle> myToggle;
  engine::Ref<engine::RectTransform> myRectTransform;
  engine::Vec2 myOriginalSize{0.0f};
  // True from an accepted switch-on until the toggle goes off.
  bool isButtonTapped = false;
  int btnIndex = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void SetButtonText();
  void SelectCategory(bool on);
  void SetToggleState();
  void SetButtonImages();

 private:
  // Subscription handles, where zero means none is held; OnEnable and OnDisable rely on this.
  int toggleToken_ = 0;
  int eventToken_ = 0;
};

}  // namespace game
