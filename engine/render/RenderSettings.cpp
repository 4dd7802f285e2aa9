/*
 * Nothing here waits for a scene to unload: each access to the look checks its owner's handle
 * against the loaded scenes and resets the look if that scene is gone.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Scene.h"

namespace engine {

RenderSettings::Look& RenderSettings::Current() {
  RenderSettings& s = World::Current().Module<RenderSettings>();
  if (s.owner_ < 0) return s.look_;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    const Scene* scene = SceneManager::GetSceneAt(i);
    if (scene && scene->handle() == s.owner_) return s.look_;
  }
  s.look_ = Look{};
  s.owner_ = -1;
  return s.look_;
}

RenderSettings::Look& RenderSettings::Own() {
  // Current() has to run before the owner changes, or an unloaded scene's remaining values would
  // pass to the active one.
  Look& look = Current();
  const Scene* active = SceneManager::GetActiveScene();
  World::Current().Module<RenderSettings>().owner_ = active ? active->handle() : -1;
  return look;
}

}  // namespace engine
