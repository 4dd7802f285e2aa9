#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/endscreen/GameOver.h"
#include "game/state/EventManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {

// How the level just played ended, as the level hands it over.
struct LevelEnd {
  game::GameMode mode = game::GameMode::Chapter2;
  int level = 3;
  int next = 4;
  bool won = true;
  int stars = 3;
  game::ReasonGameLose reason = game::ReasonGameLose::Damage;
};

// The game's content booted, and the real "GameOver" scene loaded after a level end; every
// no-internet pop-up raised is recorded.
class EndScreenTest : public HubTest {
 protected:
  using V = game::VornGameConstants;
  std::vector<std::string> noInternet;
  // The hub's hand-over flags as the hub found them (it clears them when it starts).
  bool homeFlagAtHub = false, levelSelectFlagAtHub = false;

  EndScreenTest() {
    Boot();
    game::EventManager::NoInternetEvent.Subscribe([this](bool show, std::string text) {
      if (show) noInternet.push_back(text);
    });
    engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene* s, engine::LoadSceneMode) {
      if (s->name() != "ChapterLevelSelect") return;
      homeFlagAtHub = V::clickedHomeBtn;
      levelSelectFlagAtHub = V::clickedLevelSelectBtn;
    });
  }

  static void HandOver(const LevelEnd& end) {
    V::gameMode(end.mode);
    V::currentLevelNumber = end.level;
    V::nextLevelNumber = end.next;
    V::didWinLevel = end.won;
    V::currentStarCount = end.stars;
    V::reasonForLosing = end.reason;
  }

  game::GameOver* Open(const LevelEnd& end) {
    HandOver(end);
    engine::SceneManager::LoadScene("GameOver");
    tw.Step(2);
    return game::GameOver::_inst.get();
  }

 public:
  // A widget by its path under the screen's canvas, shown or hidden.
  static engine::GameObject* Widget(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("GameOver Canvas");
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
  }

 protected:
  // A tap on a widget that must be there and showing.
  void Tap(const std::string& path) {
    engine::GameObject* go = Widget(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path;
    TapOn(*go);
    tw.Step(2);
  }
  static std::string TextOf(const std::string& path) {
    engine::GameObject* go = Widget(path);
    auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text() : "<none>";
  }
};

}  // namespace menus_test
