#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/store/Store.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {

// The game's content and boot objects, with bare screens under the names of the screens the
// store opens over (each holds one object named after it), so that only the store's own rules
// are at work; the hub is the real one.
class StoreTest : public HubTest {
 protected:
  engine::UiTestDriver finger{4};

  StoreTest() {
    for (const char* name : {"GameOver", "InterimScreen", "LevelSelect", "Garage", "Rewards"}) {
      engine::SceneManager::Register(name, [name = std::string(name)](engine::Scene&) {
        engine::GameObject::Create(name + " screen");
      });
    }
  }

  // `screen` alone, as the game shows it, then the store above it.
  void OpenStoreOver(const std::string& screen) {
    engine::SceneManager::LoadScene(screen);
    tw.Step(2);
    engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
    tw.Step(2);
  }
  void Tap(const std::string& path) { ASSERT_TRUE(finger.Tap(path)) << path; }
  void TapStore(const std::string& widget) { Tap("Store Canvas/Box/" + widget); }

  static std::string Active() {
    const engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  static bool Loaded(const char* scene) { return engine::SceneManager::IsLoaded(scene); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
  }
};

}  // namespace menus_test
