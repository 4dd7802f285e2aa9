#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The chosen or free look of one choice button of the settings: a chosen button is the one that
// takes no tap (its title in `selectedColor`, `selectedText` shown). A gearbox button instead
// looks chosen exactly while `onObject` is shown. Every button refreshes on `buttonUpdateEvent`.
class SettingsButton : public engine::Behaviour {
 public:
  // Raised by the settings whenever a choice changed.
  inline static engine::Event<> buttonUpdateEvent;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { buttonUpdateEvent.Clear(); }};

  engine::Ref<engine::Text> buttonTitle;
  engine::Ref<engine::GameObject> selectedText;
  engine::Color selectedColor{1.0f, 0.85f, 0.2f, 1.0f};
  engine::Color deselectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool isManualTransmission = false;
  engine::Ref<engine::GameObject> onObject;
  // The button on this object unless the scene sets another.
  engine::Ref<engine::Button> myButton;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateButton();
  void Selected();
  void Deselected();

 private:
  int token_ = 0;
};

}  // namespace game
