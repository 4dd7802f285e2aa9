#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TrafficSpawner;
}

namespace game {

// The level builders' keys for the traffic's reach: W sets the spawner's maximum distance to
// 180, S to 80. They work only while the developer inputs are on.
class DynamicRange : public engine::Behaviour {
 public:
  static constexpr float kFar = 180.0f;
  static constexpr float kNear = 80.0f;

  // The spawner on the same object, taken when the component starts.
  engine::Ref<engine::TrafficSpawner> tst;

  void Start() override;
  void Update() override;
};

}  // namespace game
