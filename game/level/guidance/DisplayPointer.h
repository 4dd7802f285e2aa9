#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

// The pointer arrows the level shows for a while when the next spot asks for them (the level
// controller's "EnablePointer" message): the component's object turns to face the target and
// `pointingArrows` is shown for kShowSeconds.
class DisplayPointer : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 5.0f;

  engine::Ref<engine::GameObject> pointingArrows;
  engine::Ref<engine::Transform> _object;
  bool lookat = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void EnablePointer(engine::Transform* obj);

 private:
  engine::Routine HideLater();
  engine::RoutineHandle hide_;
};

}  // namespace game
