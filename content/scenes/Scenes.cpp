#include "content/scenes/Scenes.h"

#include "content/Content.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/City.h"
#include "content/scenes/FreeDrive.h"
#include "content/scenes/Special.h"
#include "content/scenes/Streaming.h"
#include "content/scenes/hud/HudScene.h"
#include "content/scenes/menus/EndScene.h"
#include "content/scenes/menus/HubScene.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/menus/ResultsScene.h"
#include "content/scenes/menus/RewardsScene.h"
#include "content/scenes/menus/StartupObjects.h"
#include "content/scenes/menus/TitleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/CarsPrefabContainer.h"
#include "game/state/EventManager.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelPackManager.h"
#include "game/state/LoadAllLevelsData.h"
#include "game/state/LoadDynamicData.h"

namespace content {

void RegisterScenes() {
  // The boot scene: the start-up objects of the game live here.
  engine::SceneManager::Register(kBootScene, [](engine::Scene&) {
    engine::GameObject::Create("Boot");
    // Everything below but the start-up controller lives for the whole run; when this scene
    // loads again (the HUD's way to the mode select), each later copy destroys itself and the
    // first ones stay.
    engine::GameObject::Create("GameConstants")->AddComponent<game::GameConstants>();
    engine::GameObject::Create("EventManager")->AddComponent<game::EventManager>();
    // Before the catalogue: each catalogue load rebuilds the pack books.
    engine::GameObject::Create("LevelPackManager")->AddComponent<game::LevelPackManager>();
    engine::GameObject::Create("CarDynamicData")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("LoadDynamicData")->AddComponent<game::LoadDynamicData>();
    // The shipped intro list has no image links: there is no image server, so nothing is
    // downloaded and the intro pages keep their default picture.
    engine::GameObject::Create("LoadAllLevelsData")->AddComponent<game::LoadAllLevelsData>();
    engine::GameObject::Create("CarAndLevelUnlockManager")
        ->AddComponent<game::CarAndLevelUnlockManager>();
    engine::GameObject::Create("CarsPrefabContainer")->AddComponent<game::CarsPrefabContainer>();
    engine::GameObject::Create("CarsPrefabContainerBundle")
        ->AddComponent<game::CarsPrefabContainerBundle>();
    BuildStartupObjects();
    engine::GameObject::Create("LevelDataManager")->AddComponent<game::LevelDataManager>();
  });
  RegisterCityScenes();
  RegisterSpecialScenes();
  RegisterStreamingScenes();
  levels::RegisterLevelScenes();
  RegisterFreeDriveScenes();
  RegisterHudScene();
  RegisterTitleScene();
  RegisterMenuScenes();
  menus::RegisterStoreScene();
  menus::RegisterGarageScene();
  menus::RegisterOffersScene();
  RegisterHubScenes();
  RegisterEndScene();
  RegisterResultsScene();
  menus::RegisterRewardsScene();
}

}  // namespace content
