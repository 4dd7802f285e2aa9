#include "tests/support/TestWorld.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene/AssetBundle.h"
#include "engine/scene/Resources.h"
#include "game/level/LevelStatics.h"
#include "game/services/VornAdHelper.h"
#include "game/state/AssetBundleRefManager.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/CarsPrefabContainer.h"
#include "game/state/EventManager.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "game/state/HubHandOver.h"
#include "game/state/LevelPackManager.h"
#include "game/state/LoadAllLevelsData.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/StateHooks.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace testing_support {

void ResetStatics() {
  engine::Random::InitState(12345u);
  engine::Device::Reset();
  engine::SetDataFolderOverride({});
  game::StateHooks::Reset();
  game::VornGameConstants::ResetStatics();
  engine::QualitySettings::Reset();
  game::VornCrossGame::ResetStatics();
  game::HubHandOver::ResetStatics();
  game::ScoreManager::ResetStatics();
  game::CarDynamicData::ResetStatics();
  game::EventManager::ResetStatics();
  game::GameConstants::ResetStatics();
  game::GameData::ResetStatics();
  game::CarAndLevelUnlockManager::ResetStatics();
  engine::Caching::ResetStatics();
  game::LoadDynamicData::ResetStatics();
  game::LoadAllLevelsData::ResetStatics();
  game::LevelPackManager::ResetStatics();
  game::AssetBundleRefManager::ResetStatics();
  game::CarsPrefabContainer::instance.reset();
  game::CarsPrefabContainerBundle::instance.reset();
  game::ResetLevelStatics();
  game::VornAdHelper::ResetStatics();
  engine::SceneManager::sceneLoaded().Clear();
  engine::SceneManager::sceneUnloaded().Clear();
  // Each subsystem with statics adds its reset here.
}

TestWorld::TestWorld() {
  if (const char* src = std::getenv("TOLLMERE_SOURCE_DIR")) {
    engine::Resources::SetTextFolder(std::string(src) + "/content/resources");
  }
  ResetStatics();
  engine::Prefs::Use(&store_);
  world_ = std::make_unique<engine::World>();
}

TestWorld::~TestWorld() {
  world_.reset();
  engine::Prefs::Use(nullptr);
}

}  // namespace testing_support
