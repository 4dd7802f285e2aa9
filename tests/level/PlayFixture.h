#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"

namespace level_test {

// Notes the level's state in the first frame in which the level's last spot is served. Made
// before the level, so its Update runs ahead of the controller's: it sees the state the report
// left, before the controller's frame turns a win into its bookkeeping.
class WinProbe : public engine::Behaviour {
 public:
  std::optional<game::AllGameStates> stateAtLastReport;
  float speedAtLastReport = 0.0f;

  void Update() override {
    game::GameManager* gm = game::GameManager::gameManager.get();
    if (!gm || stateAtLastReport || gm->allParkings.empty()) return;
    if (!gm->IsServed(static_cast<int>(gm->allParkings.size()) - 1)) return;
    stateAtLastReport = gm->currentGameState;
    if (gm->myCarRigidbody) speedAtLastReport = gm->myCarRigidbody->speed();
  }
};

// A Chapter 1 level played headless from its first touch: the real city, the level scene, a
// catalogue car on wheel colliders, the level tables, the HUD overlay and the in-memory store.
// Every content scene is registered when the fixture is made, so a test can add scenes of its
// own in SetUp.
class PlayFixture : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::GameManager* gm = nullptr;
  // The HUD, once the intro pages are passed.
  game::UIManager* ui = nullptr;
  WinProbe* probe = nullptr;

  PlayFixture() { content::RegisterAll(); }

  // A shipped level's scene set: its city alone, then the level and its special area.
  void LoadLevel(const std::string& scene) {
    Boot();
    const auto set = content::LoadLevelSceneSet(scene);
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0], "City1_Day");
    Settle();
  }

  // The first city alone, then `level`, a scene of the test's own.
  void LoadOnTheCity(const std::string& level) {
    Boot();
    engine::SceneManager::LoadScene("City1_Day");
    engine::SceneManager::LoadScene(level, engine::LoadSceneMode::Additive);
    Settle();
  }

  // Turns every intro page and touches the screen, as a player starting the level, then waits
  // for the passengers to board and the on-screen controls to come back.
  void PassIntroAndTouch() {
    ASSERT_NO_FATAL_FAILURE(TurnTheIntroPagesAndTouch());
    ASSERT_NO_FATAL_FAILURE(WaitForTheControls());
  }

  // The same up to the touch: the level opens (the passengers walk in) from here on.
  void TurnTheIntroPagesAndTouch() {
    ASSERT_NO_FATAL_FAILURE(testing_support::TurnTheIntroPages());
    introEndedAt = engine::Time::timeSinceLevelLoad();
    engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
    tw.Step(1);
    engine::Input::Script().TouchUp(0);
    ASSERT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
    ui = game::UIManager::ui.get();
    ASSERT_NE(ui, nullptr);
  }

  // Steps 30 fps frames until the on-screen controls show (the passengers are in, or out), for
  // at most `seconds`; returns the time since the level loaded at which they showed.
  float WaitForTheControls(float seconds = 20.0f) {
    testing_support::StepUntilTheControlsShow(tw, *ui, seconds);
    EXPECT_TRUE(ui->onScreenUIPanel->activeInHierarchy()) << "the controls never came back";
    return engine::Time::timeSinceLevelLoad();
  }

  // When the last intro page was turned, in seconds since the level loaded.
  float introEndedAt = 0.0f;

 private:
  // What the boot scene keeps for the whole run.
  void Boot() {
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    engine::GameObject* probeGo = engine::GameObject::Create("WinProbe");
    engine::DontDestroyOnLoad(probeGo);
    probe = probeGo->AddComponent<WinProbe>();
    tw.Step(1);
  }

  void Settle() {
    tw.Step(1);
    gm = game::GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->myCar);
    ASSERT_TRUE(gm->myCarRigidbody);
    // Let the car settle on its springs.
    tw.StepSeconds(1.0f);
  }
};

}  // namespace level_test
