#include "content/scenes/Scenes.h"

#include "content/Content.h"
#include "content/scenes/Chapter1Levels.h"
#include "content/scenes/City.h"
#include "content/scenes/Placeholders.h"
#include "content/scenes/hud/HudScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"

namespace content {

void RegisterScenes() {
  // First, so that a real screen registered later replaces its stand-in.
  RegisterPlaceholderScenes();
  // The boot scene: the start-up objects of the game live here.
  engine::SceneManager::Register(kBootScene, [](engine::Scene&) {
    engine::GameObject::Create("Boot");
    // The car catalogue and the level tables live for the whole run.
    engine::GameObject::Create("CarDynamicData")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("LoadDynamicData")->AddComponent<game::LoadDynamicData>();
  });
  RegisterCityScenes();
  RegisterChapter1Levels();
  RegisterHudScene();
}

}  // namespace content
