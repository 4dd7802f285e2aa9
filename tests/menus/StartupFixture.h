#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {

// The shipped start-up as the game runs it: the real boot scene and title screen on a fresh
// store and data folder. Scenes other screens own are bare stand-ins when content has none, so
// that a load of them can be seen.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    engine::SetDataFolderOverride(data.Path());
    content::RegisterAll();
    for (const char* scene : {"ChapterLevelSelect", "Chapters"}) {
      if (!engine::SceneManager::Exists(scene)) {
        engine::SceneManager::Register(scene, [](engine::Scene&) {});
      }
    }
  }
  ~StartupTest() override { engine::SetDataFolderOverride({}); }

  // A launch: the boot scene wakes and starts, and the title loads in the next frame.
  void Boot() { testing_support::QuickBoot(tw, 2); }
  // The title screen alone, started.
  void Title() {
    engine::SceneManager::LoadScene("Intro");
    tw.Step();
  }
  // One press of the device back key: the frame that sees it go down, and the one it comes up.
  void Back() {
    engine::Input::Script().TapKey(engine::KeyCode::Escape);
    tw.Step(2);
  }
  std::string ActiveScene() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }

  testing_support::TestWorld tw;
  testing_support::TempDir data;
  engine::LogCapture log;
};

}  // namespace menus_test
