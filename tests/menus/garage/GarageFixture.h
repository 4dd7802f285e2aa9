#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {

// The garage on the game's content and boot objects, opened as a garage button opens it.
class GarageTest : public HubTest {
 protected:
  using V = game::VornGameConstants;
  engine::UiTestDriver finger{5};
  // Every record the garage raised `_vehicleChanged` with, in order.
  std::vector<std::string> changed;

  // The boot objects, then the garage alone with `currentCar` as the current car.
  void OpenGarage(const std::string& currentCar = "") {
    Boot();
    if (!currentCar.empty()) V::CurrentCar(currentCar);
    engine::SceneManager::LoadScene("Garage");
    tw.Step(1);
    ASSERT_NE(Garage(), nullptr);
    tw.StepSeconds(0.5f);
  }
  // Opens the garage (again) with the change record kept from its first spawn; the boot
  // objects come once.
  void OpenGarageRecording(const std::string& currentCar) {
    if (!booted_) Boot();
    booted_ = true;
    V::CurrentCar(currentCar);
    changed.clear();
    // The garage binds its panel in the scene; this listener joins before it starts.
    auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene* s, engine::LoadSceneMode) {
          if (s->name() != "Garage" || !game::BaseGarage::_inst) return;
          game::BaseGarage::_inst->_vehicleChanged.Subscribe(
              [this](const game::_DynamicCarProperties& c) { changed.push_back(c._CarName); });
        });
    engine::SceneManager::LoadScene("Garage");
    tw.Step(1);
    engine::SceneManager::sceneLoaded().Unsubscribe(sub);
  }

  static game::BaseGarage* Garage() { return game::BaseGarage::_inst.get(); }
  static game::BaseGarageUIManager* Panel() { return game::BaseGarageUIManager::instance.get(); }
  static game::CarDynamicData& Catalogue() { return *game::CarDynamicData::carDynamicData; }
  // The name of the car on the turntable; empty when none.
  static std::string Shown() {
    engine::GameObject* car = Garage() ? Garage()->CurrentVisibleCar() : nullptr;
    return car ? car->name() : "";
  }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
  static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static std::string ButtonText(const engine::Ref<engine::GameObject>& go) {
    auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text() : "<none>";
  }
  void Tap(const std::string& path) { ASSERT_TRUE(finger.Tap(path)) << path; }
  static void SetCoins(int coins) {
    game::ScoreManager::UpdateCoinBalance(coins - game::ScoreManager::CoinBalance());
  }
  bool booted_ = false;
  static std::string Active() {
    const engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
};

}  // namespace menus_test
