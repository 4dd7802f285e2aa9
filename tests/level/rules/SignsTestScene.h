#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace signs_test {

// A level of our own with the HUD over it and road signs along x = 0 running north, built by
// `sceneExtras`. The stub car is held by hand: it never drives itself, it is put where a case
// wants it and given the raw speed the case names, so thresholds are met exactly.
class SignsTest : public hud_test::HudTest {
 protected:
  int coinsBefore = 0;

  void SetUp() override {
    HudTest::SetUp();
    spotSpecs = {{{0, 0, 400}}};  // the level's one bay, far from every sign
  }
  void TearDown() override {
    game::GameConstants::isReviveOn = false;
    game::VornGameConstants::gameMode(game::GameMode::Chapter1);
    game::CarDynamicData::IsInvincible(false);
  }

  // Loads the level and the HUD; `driving` false leaves it waiting for the first touch.
  void Start(bool driving = true) {
    LoadHud();
    if (!driving) gm->currentGameState = game::AllGameStates::WAITING;
    car->active = false;  // its speed is what the case sets
    coinsBefore = game::ScoreManager::CoinBalance();
  }

  // The car's centre at z on x = 0, facing north, at the raw speed `speed`, for a few frames.
  void CarAt(float z, float speed, int frames = 3) {
    PlaceCar(engine::Vec3(0.0f, 0.0f, z), 0.0f);
    car->speed = speed;
    tw.Step(frames);
  }

  // A second "Car" collider 2 m long whose middle is `behind` metres behind the car's centre.
  void AddRearCollider(float behind) {
    engine::Transform* bodyGroup = car->transform().Find("Body");
    ASSERT_NE(bodyGroup, nullptr);
    engine::GameObject* rear = engine::GameObject::Create("Rear", bodyGroup);
    rear->transform().localPosition(engine::Vec3(0.0f, 0.0f, -behind));
    rear->tag("Car");
    rear->AddComponent<engine::BoxCollider>()->size(engine::Vec3(2.0f, 2.0f, 2.0f));
  }

  void FreeDrive(bool invincible) {
    game::VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
    game::CarDynamicData::IsInvincible(invincible);
  }

  int CoinsWon() const { return game::ScoreManager::CoinBalance() - coinsBefore; }
  bool Lost() const {
    return gm->currentGameState == game::AllGameStates::GAMELOSE ||
           gm->currentGameState == game::AllGameStates::REVIVE;
  }
};

}  // namespace signs_test
