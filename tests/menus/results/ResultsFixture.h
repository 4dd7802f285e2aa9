#pragma once

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/results/InterimScreen.h"
#include "game/menus/results/InterimScreenXPManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace menus_test {

using VGC = game::VornGameConstants;

// The shipped content after the boot scene (catalogue, install-day clock, back key), a won
// level's hand-over, and the results screen opened as the level opens it.
class ResultsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::LogCapture log;
  engine::UiTestDriver finger;
  // The install day, at noon.
  const std::chrono::system_clock::time_point installed =
      std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000 + 12));

  ResultsTest() {
    SetDay(1);
    content::RegisterAll();
    testing_support::QuickBoot(tw, 2);
  }

  // The device clock on day `day` of the game (1 is the install day).
  void SetDay(int day) {
    const auto now = installed + std::chrono::hours(24 * (day - 1));
    engine::Device::SetClock([now] { return now; });
  }

  static void Balance(int coins) {
    game::ScoreManager::UpdateCoinBalance(coins - game::ScoreManager::CoinBalance());
  }

  // The hand-over of a win of `stars` that paid `coins` (stars and bonus). The stars are not
  // banked, so no XP level is reached unless a test banks them.
  static void Won(int stars, int coins) {
    VGC::currentStarCount = stars;
    VGC::rewardCoins = coins;
    VGC::levelBonusCoins = 0;
    VGC::carBonusCoins = 0;
  }

  game::InterimScreen* Open() {
    engine::SceneManager::LoadScene("InterimScreen");
    tw.Step(1);
    return game::InterimScreen::instance.get();
  }

  static engine::GameObject* Find(const std::string& path) {
    return engine::GameObject::Find("InterimCanvas/" + path);
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  static std::string TextOf(const std::string& path) {
    engine::GameObject* go = Find(path);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool Tap(const std::string& path) { return finger.Tap("InterimCanvas/" + path); }
  void BackKey() {
    engine::Input::Script().TapKey(engine::KeyCode::Escape);
    tw.Step(2);
  }
};

}  // namespace menus_test
