#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/LevelSelect.h"
#include "game/menus/hub/LevelStatus.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {

inline engine::Transform* PageRow() {
  engine::GameObject* row = engine::GameObject::Find("ChapterLevelSelect Canvas/Pages/PageRow");
  return row ? &row->transform() : nullptr;
}
inline engine::Transform* PageOf(int page) {
  engine::Transform* row = PageRow();
  return row && page < row->childCount() ? row->GetChild(page) : nullptr;
}
// Page `page`'s level button of `level` (from 1).
inline game::LevelStatus* Button(int page, int level) {
  engine::Transform* row = PageRow();
  if (!row || page >= row->childCount()) return nullptr;
  engine::Transform* levels = row->GetChild(page)->Find("Levels");
  if (!levels || level < 1 || level > levels->childCount()) return nullptr;
  return levels->GetChild(level - 1)->gameObject().GetComponent<game::LevelStatus>();
}
// Tab `index` of the tab bar (the chapters in order, then free drive).
inline engine::GameObject* Tab(int index) {
  engine::GameObject* tabs = engine::GameObject::Find("ChapterLevelSelect Canvas/TabBar/Tabs");
  if (!tabs || index >= tabs->transform().childCount()) return nullptr;
  return &tabs->transform().GetChild(index)->gameObject();
}

// The game's content with the stand-ins, the boot scene's run-long objects, and a record of
// every scene load.
class HubTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::LogCapture log;
  // Every scene loaded, in order, with the frame that loaded it.
  std::vector<std::string> loaded;
  std::vector<uint64_t> loadedInFrame;

  HubTest() {
    content::RegisterAll();
    engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene* s, engine::LoadSceneMode) {
      loaded.push_back(s->name());
      loadedInFrame.push_back(engine::Time::frameCount());
    });
  }

  // The boot scene, and the title screen it hands over to.
  void Boot() { testing_support::QuickBoot(tw, 2); }

  // The hub as the title screen opens it, with its first page set and its buttons revealed.
  void OpenHub() {
    engine::SceneManager::LoadScene("ChapterLevelSelect");
    tw.Step(1);
    tw.StepSeconds(1.0f);
  }

  void BootAndOpenHub() {
    Boot();
    OpenHub();
  }

  // The scenes loaded since the mark, in order.
  std::vector<std::string> LoadedSince(size_t mark) const {
    return {loaded.begin() + static_cast<std::ptrdiff_t>(mark), loaded.end()};
  }

  // A finger's tap on the middle of a widget, through the pointer routing.
  void TapOn(const engine::GameObject& widget) {
    engine::UiTestDriver finger;
    finger.TapAt(widget.GetComponent<engine::RectTransform>()->WorldCenter());
  }
};

}  // namespace menus_test
