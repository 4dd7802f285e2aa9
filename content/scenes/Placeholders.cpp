/*
 * Registers a builder for "GameOver" that creates a single object, unless that name is already
 * registered.
 */
#include "content/scenes/Placeholders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void RegisterPlaceholderScenes() {
  if (!engine::SceneManager::Exists("GameOver")) {
    engine::SceneManager::Register("GameOver",
                                   [](engine::Scene&) { engine::GameObject::Create("GameOver"); });
  }
}

}  // namespace content
