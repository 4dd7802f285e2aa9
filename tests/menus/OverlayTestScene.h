#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/menus/settings/Pause.h"
#include "game/menus/settings/Settings.h"
#include "game/services/VornAdHelper.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"

namespace menus_test {

// The shipped content with the first level in play, an ad helper beside the boot scene's
// objects (its interstitial placements are logged), a bare hub while content has none, and a
// record of every scene loaded since the level started.
class OverlayTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::LogCapture log;
  std::vector<std::string> loaded;
  game::GameManager* gm = nullptr;
  game::UIManager* ui = nullptr;
  engine::UiTestDriver hand{3};

  OverlayTest() {
    content::RegisterAll();
    if (!engine::SceneManager::Exists("ChapterLevelSelect")) {
      engine::SceneManager::Register("ChapterLevelSelect", [](engine::Scene&) {});
    }
  }

  void PlayLevel() {
    engine::GameObject::Create("VornAdHelper")->AddComponent<game::VornAdHelper>();
    ASSERT_NO_FATAL_FAILURE(testing_support::PlayFirstLevel(tw));
    gm = game::GameManager::gameManager.get();
    ui = game::UIManager::ui.get();
    engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->name()); });
  }

  // The HUD's pause button, as a player taps it.
  void TapPause() {
    ASSERT_TRUE(hand.Tap("HUD Canvas/onScreenUIPanel/Pause"));
    ASSERT_NE(game::Pause::pause.get(), nullptr);
  }
  void Tap(const std::string& path) { ASSERT_TRUE(hand.Tap(path)) << path; }
  void BackKey() {
    engine::Input::Script().TapKey(engine::KeyCode::Escape);
    tw.Step(2);
  }

  engine::Vec3 CarAt() const { return gm->myCarRigidbody->transform().position(); }
  static bool Loaded(const char* scene) { return engine::SceneManager::IsLoaded(scene); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
  }
};

// Paths of the overlays' widgets.
inline const std::string kPausePanel = "Pause Canvas/pausePanel/Box/";
inline const std::string kQuit = "Pause Canvas/reallyWantToQuitPanel/Box/";
inline const std::string kRestart = "Pause Canvas/reallyWantToRestartPanel/Box/";
inline const std::string kHome = "Settings Canvas/Box/settingsHome/";
inline const std::string kControls = "Settings Canvas/Box/controlsPanel/";

}  // namespace menus_test
