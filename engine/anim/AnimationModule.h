#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class Animation;

// The animation pass: once a frame, after LateUpdate, every enabled animator and clip player
// on an active object advances by the scaled frame time, in the order they were first enabled.
class AnimationModule : public WorldModule {
 public:
  void OnLateFrame() override;
  void Add(Animator* a);
  void Add(Animation* a);

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
