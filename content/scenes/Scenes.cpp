#include "content/scenes/Scenes.h"

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void RegisterScenes() {
  // The boot scene: the start-up objects of the game live here.
  engine::SceneManager::Register(kBootScene,
                                 [](engine::Scene&) { engine::GameObject::Create("Boot"); });
}

}  // namespace content
