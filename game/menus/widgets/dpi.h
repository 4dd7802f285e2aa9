#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EventSystem;
class GameObject;
}  // namespace engine

namespace game {

// Scales the UI's drag threshold with the UI root's scale, so that a drag starts after the
// same distance on the finger on small and large screens.
class dpi : public engine::Behaviour {
 public:
  // The UI root; when unset, the object named `panelName` in the loaded scenes.
  engine::Ref<engine::GameObject> panel;
  std::string panelName = "Canvas";
  // The UI event system; when unset, the world's.
  engine::EventSystem* dragValue = nullptr;

  void Start() override;
};

}  // namespace game
