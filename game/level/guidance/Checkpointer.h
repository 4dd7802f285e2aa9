#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// The parent of a run of checkpoint triggers. The transforms below it, its own first, are the
// run's points in order, so a checkpoint is named by its place among them ("1", "2", ...).
// Passing checkpoint n turns the scene's "CheckpointArrow" toward point n + 1; passing the last
// hides the arrow. The arrow keeps pointing at the last target set, so passing an earlier
// checkpoint again points it back there.
class Checkpointer : public engine::Behaviour {
 public:
  static constexpr const char* kArrowName = "CheckpointArrow";
  static constexpr float kPointPeriod = 0.05f;

  std::vector<engine::Ref<engine::Transform>> cp;
  engine::Vec3 cpPosition{0.0f};
  int lookAtIndex = 0;
  engine::Ref<engine::GameObject> arrow;

  void Start() override;

  // Checkpoint `last` was passed: the arrow's target becomes point last + 1.
  void SetLast(int last);
  // One step of the arrow's turn toward its target.
  void PointAt();
};

// One checkpoint trigger of a run: the player's car entering it reports the checkpoint's
// number (its object's name) to the Checkpointer above it.
class CheckpointCollision : public engine::Behaviour {
 public:
  engine::Ref<Checkpointer> cpr;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int number_ = -1;
};

}  // namespace game
