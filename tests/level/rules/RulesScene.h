#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "content/scenes/hud/HudSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace rules_test {

// The HUD over a level of our own whose stub car (one "Car" box of 2 x 2 x 6 m) the test moves
// by hand, one physics step per move, through the judges that `build` puts in the scene. The
// level's spots lie far away, and the instructor's two faces are told apart.
class RulesTest : public hud_test::HudTest {
 protected:
  static constexpr float kStep = 0.02f;

  std::function<void()> build;
  int coinsBefore = 0;

  void SetUp() override {
    HudTest::SetUp();
    spotSpecs = {{{0, 0, 900}}};
    sceneExtras = [this] {
      if (build) build();
    };
  }

  // Loads the level with what `build` makes and starts driving.
  void Begin() {
    LoadHud();
    ui->happyFace = content::hud::HudSprite("Happy");
    ui->angryFace = content::hud::HudSprite("Angry");
    coinsBefore = game::ScoreManager::CoinBalance();
  }

  // A second "Car" box behind the first, as a trailer would be: from 4 to 6 m behind the centre.
  void AddTrailer() {
    engine::Transform* bodyT = car->transform().Find("Body");
    ASSERT_NE(bodyT, nullptr);
    engine::GameObject* trailer = engine::GameObject::Create("Trailer", bodyT);
    trailer->tag("Car");
    auto* box = trailer->AddComponent<engine::BoxCollider>();
    box->size(engine::Vec3(2.0f, 2.0f, 2.0f));
    box->center(engine::Vec3(0.0f, 0.0f, -5.0f));
  }

  // Puts the car at a pose for one step.
  void Put(const engine::Vec3& p, float yaw) {
    PlaceCar(engine::Vec3(p.x, 1.0f, p.z), yaw);
    tw.Step(1, kStep);
  }
  void Put(const engine::Vec3& p, const engine::Quat& q) {
    body->transform().SetPositionAndRotation(engine::Vec3(p.x, 1.0f, p.z), q);
    body->velocity(engine::Vec3(0.0f));
    tw.Step(1, kStep);
  }

  // Drives the car along the points, a quarter of a metre a step, nose along the way (or tail
  // along it, backing up).
  void Drive(const std::vector<engine::Vec3>& points, bool backwards = false) {
    for (size_t i = 1; i < points.size(); ++i) {
      const engine::Vec3 a = points[i - 1], b = points[i];
      const engine::Vec3 d(b.x - a.x, 0.0f, b.z - a.z);
      const float length = glm::length(d);
      if (length <= 0.0f) continue;
      float yaw = glm::degrees(std::atan2(d.x, d.z));
      if (backwards) yaw += 180.0f;
      const int n = std::max(1, static_cast<int>(std::ceil(length / 0.25f)));
      for (int k = 1; k <= n; ++k) Put(a + d * (static_cast<float>(k) / n), yaw);
    }
  }

  // Moves the car far from every judge.
  void Away() { Put(engine::Vec3(300.0f, 0.0f, -300.0f), 0.0f); }

  int CoinsChange() const { return game::ScoreManager::CoinBalance() - coinsBefore; }
  bool PopUpShown() const { return Shown(ui->rewardPenaltyObj); }
  std::string PopUpReason() const { return Text(ui->rewardText); }
  std::string Notification() const {
    return Shown(ui->notificationPanel) ? Text(ui->notificationText) : std::string();
  }
  bool AngryFace() const {
    return ui->instructorFace && ui->instructorFace->sprite() == ui->angryFace;
  }

  static void FreeDrive(bool on, bool invincible = false) {
    game::VornGameConstants::gameMode(on ? game::GameMode::FREE_DRIVE : game::GameMode::Chapter1);
    game::CarDynamicData::IsInvincible(invincible);
  }
};

}  // namespace rules_test
