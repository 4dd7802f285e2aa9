/*
 * Drives both kinds of clip playback once a frame, passing the scaled frame time to the animators
 * first and then to the clip players.
 */
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {

void AnimationModule::Add(Animator* a) { animators_.emplace_back(a); }
void AnimationModule::Add(Animation* a) { animations_.emplace_back(a); }

namespace {
template <typename T>
void Pass(std::vector<Ref<T>>& list, float dt) {
  // Drops only the destroyed ones; disabled ones keep their place in the order.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  // Handlers may enable more animators; they join from the next frame.
  const std::vector<Ref<T>> snapshot = list;
  for (const auto& r : snapshot) {
    T* a = r.get();
    // Checked right before each call, as an earlier handler may have disabled or destroyed this
    // one.
    if (a && a->isActiveAndEnabled() && !a->destroyPending()) a->Evaluate(dt);
  }
}
}  // namespace

void AnimationModule::OnLateFrame() {
  const float dt = World::Current().deltaTime();
  Pass(animators_, dt);
  Pass(animations_, dt);
}

}  // namespace engine
