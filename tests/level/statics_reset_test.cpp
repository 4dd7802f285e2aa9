/*
 * Checks the two resets of static state against a table in which each row can change one piece of
 * state and tell whether it is back at its start value. The test changes every row, runs the level
 * reset and then the run reset, and reads the whole table after each of these steps. A row's scope
 * decides what is expected in between: level rows must be back after the first reset, run rows
 * must still be changed. The order matters, since the run reset puts the rows of both scopes back
 * and would hide a wrong scope if it came first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene/AssetBundle.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/AudioManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelStatics.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/camera/TunnelCameraPosChanger.h"
#include "game/level/characters/CharacterLooks.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/CharacterStateBehaviours.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/ParkCheck.h"
#include "game/level/parking/ParkedCarsContainer.h"
#include "game/level/vehicle/Cars.h"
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
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace level_test {
namespace {

using engine::RunScope;

// One static of the run: how a run changes it and whether it is back at its start value.
struct Static {
  const char* name;
  // The narrowest reset that must restore the row. Level means ResetLevelStatics already does it;
  // Run means the value has to survive that call and go back only with ResetRunState.
  RunScope scope;
  // Must leave a value that atStart tells apart from the start value, or the row fails before any
  // reset is tried.
  std::function<void()> change;
  // Called once after the changes and once after each reset. It may have a side effect, as the
  // random row's does, so an extra call can alter a later answer.
  std::function<bool()> atStart;
};

// A handle static, pointed at a component of a sleeping object so that no Awake takes part.
template <typename T>
Static Handle(const char* name, RunScope scope, engine::Ref<T>& slot, engine::GameObject& holder) {
  // Both lambdas hold the slot by reference, so they write and read the static itself and not a
  // copy taken when the table was built. A handle's start value is empty.
  return {name, scope, [&slot, &holder] { slot = holder.AddComponent<T>(); },
          [&slot] { return !slot; }};
}

// Every static of the engine and the game that a run changes, one per registered reset; each
// reset registers beside its static, and this table is the check that none was left out.
TEST(StaticsResetTest, ALevelResetsItsOwnStaticsAndARunResetsEveryOne) {
  testing_support::TestWorld tw;
  testing_support::TempDir dir;
  // Declared after the temporary folder, so it is destroyed before it. A data folder taken from
  // this variable lies under "xdg" and so cannot equal "own", which lets the override row tell the
  // two apart.
  testing_support::ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").string());
  const auto own = dir.Path() / "own";
  // Drawn before anything else here uses the generator, then compared with the first draw after a
  // reset. The range of about a billion values makes a chance match between two different states
  // very unlikely.
  const int firstDraw = engine::Random::Range(0, 1 << 30);
  // Takes back the draw just made and gives the table a known start. Moving it above that draw
  // would leave the generator one step on.
  engine::ResetRunState();
  engine::GameObject& holder = *engine::GameObject::Create("Holder");
  holder.SetActive(false);

  using game::VornGameConstants;
  // Building the table runs none of the changes; the loops below do. A static that gets a reset of
  // its own needs a row here, with its scope.
  const Static statics[] = {
      {"random state", RunScope::Run, [] { engine::Random::InitState(7u); },
       [firstDraw] { return engine::Random::Range(0, 1 << 30) == firstDraw; }},
      {"device facts", RunScope::Run, [] { engine::Device::SetApplicationVersion("9.9"); },
       [] { return engine::Device::ApplicationVersion() == "1.0"; }},
      {"quality level", RunScope::Run, [] { engine::QualitySettings::SetQualityLevel(0); },
       [] {
         return engine::QualitySettings::GetQualityLevel() == engine::QualitySettings::kHighest;
       }},
      {"data folder override", RunScope::Run, [own] { engine::SetDataFolderOverride(own); },
       [own] { return engine::DataFolder() != own; }},
      {"pack cache clears", RunScope::Run, [] { engine::Caching::ClearCache(); },
       [] { return engine::Caching::clearCount() == 0; }},
      {"scene events", RunScope::Run,
       [] {
         engine::SceneManager::sceneLoaded().Subscribe(
             [](engine::Scene*, engine::LoadSceneMode) {});
         engine::SceneManager::sceneUnloaded().Subscribe([](std::string) {});
       },
       [] {
         // Both events have to be empty, so a reset that cleared just one of them would still fail
         // the row.
         return engine::SceneManager::sceneLoaded().Empty() &&
                engine::SceneManager::sceneUnloaded().Empty();
       }},
      {"state hooks", RunScope::Run,
       [] { game::StateHooks::Get().levelControllerExists = [] { return true; }; },
       [] { return !game::StateHooks::Get().levelControllerExists; }},
      {"hand-over fields", RunScope::Run, [] { VornGameConstants::didWinLevel = true; },
       [] { return !VornGameConstants::didWinLevel; }},
      {"scene names", RunScope::Run, [] { game::VornCrossGame::LevelScene = "City2_Night"; },
       [] { return game::VornCrossGame::LevelScene == "City1_Day"; }},
      {"hub page", RunScope::Run, [] { game::HubHandOver::currentChapterToShow = 3; },
       [] { return game::HubHandOver::currentChapterToShow == 0; }},
      {"coin balance seen", RunScope::Run, [] { game::ScoreManager::oldCoinsBalance = 50; },
       [] { return game::ScoreManager::oldCoinsBalance == 0; }},
      Handle("car dynamic data", RunScope::Run, game::CarDynamicData::carDynamicData, holder),
      Handle("event manager", RunScope::Run, game::EventManager::instance, holder),
      {"game constants", RunScope::Run, [] { game::GameConstants::restartCount = 2; },
       [] { return game::GameConstants::restartCount == 0; }},
      {"game data", RunScope::Run, [] { game::GameData::levelWon = true; },
       [] { return !game::GameData::levelWon; }},
      Handle("unlock manager", RunScope::Run, game::CarAndLevelUnlockManager::instance, holder),
      Handle("dynamic data loader", RunScope::Run, game::LoadDynamicData::dynamicData, holder),
      Handle("level tables loader", RunScope::Run, game::LoadAllLevelsData::instance, holder),
      Handle("level packs", RunScope::Run, game::LevelPackManager::instance, holder),
      {"loaded packs", RunScope::Run,
       [] { game::AssetBundleRefManager::dictAssetBundleRefs["pack1"] = {}; },
       [] { return game::AssetBundleRefManager::dictAssetBundleRefs.empty(); }},
      Handle("car templates", RunScope::Run, game::CarsPrefabContainer::instance, holder),
      Handle("car template packs", RunScope::Run, game::CarsPrefabContainerBundle::instance,
             holder),
      Handle("ad helper", RunScope::Run, game::VornAdHelper::instance, holder),
      {"level controller", RunScope::Level, [] { game::GameManager::levelEnd = true; },
       [] { return !game::GameManager::levelEnd; }},
      {"HUD", RunScope::Level, [] { game::UIManager::engineStarted = true; },
       [] { return !game::UIManager::engineStarted; }},
      Handle("level cars", RunScope::Level, game::AllCarsContainer::instance, holder),
      Handle("level audio", RunScope::Level, game::AudioManager::aud, holder),
      Handle("parked cars", RunScope::Level, game::ParkedCarsContainer::instance, holder),
      Handle("player car body", RunScope::Level, game::Cars::instance, holder),
      {"traffic in parking corners", RunScope::Level, [] { game::ParkCheck::count = 2; },
       [] { return game::ParkCheck::count == 0; }},
      Handle("chase camera", RunScope::Level, game::CarCameras::instance, holder),
      Handle("passenger choices", RunScope::Level, game::CharacterManager::instance, holder),
      Handle("passenger anchors", RunScope::Level, game::VehicleCharacterSettings::instance,
             holder),
      Handle("passenger group", RunScope::Level, game::InGameCharacterSettings::instance, holder),
      Handle("random clothes", RunScope::Run, game::CharacterRandomManager::instance, holder),
      {"intro animation", RunScope::Run, [] { game::CharacterIntroSmb::animCounter = 4; },
       [] { return game::CharacterIntroSmb::animCounter == 0; }},
      {"tunnel flags", RunScope::Run, [] { game::TunnelCameraPosChanger::isInsideTunnel = true; },
       [] { return !game::TunnelCameraPosChanger::isInsideTunnel; }},
  };
  for (const Static& s : statics) s.change();
  // Guards against a row that proves nothing: if a change had no effect, the checks after the
  // resets would pass without any reset working.
  for (const Static& s : statics) EXPECT_FALSE(s.atStart()) << s.name << " was changed";

  game::ResetLevelStatics();
  for (const Static& s : statics) {
    // Tests both directions. levelEnd is a level row and must be false again, giving true == true;
    // restartCount is a run row and must still be 2, giving false == false.
    EXPECT_EQ(s.atStart(), s.scope == RunScope::Level) << s.name << " after the level reset";
  }

  engine::ResetRunState();
  // The run rows return only now, restartCount going from 2 to 0 for one. The random row matches
  // only if its draw is the first since the reset, so nothing may draw in between.
  for (const Static& s : statics) EXPECT_TRUE(s.atStart()) << s.name << " after the run reset";
}

}  // namespace
}  // namespace level_test
