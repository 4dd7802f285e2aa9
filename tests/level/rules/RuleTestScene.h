#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "content/kit/Kit.h"
#include "content/scenes/hud/HudSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace rules_test {

// The HUD over a level of our own with the road-rule judges that `sceneExtras` builds, its one
// spot far from them, and its stub car (one "Car" box of 2 x 2 x 6 m) moved by hand. The
// instructor's two faces are told apart, and the statics a case changes are put back after it.
class RuleTest : public hud_test::HudTest {
 protected:
  // The northbound lane the lane cases drive.
  static constexpr float kLane = 3.0f;
  // The world's usual frame, and the shorter step of the cases driven along points.
  static constexpr float kFrame = 1.0f / 30.0f;
  static constexpr float kStep = 0.02f;

  // The companion chosen for the level, read when the level is built.
  bool justin = true;
  int coinsBefore = 0;

  void SetUp() override {
    HudTest::SetUp();
    spotSpecs = {{{0, 0, 900}}};
    configure = [this, base = configure](game::GameManager& manager) {
      if (base) base(manager);
      manager.CompanionSelect.justin = justin;
    };
  }
  void TearDown() override {
    game::GameConstants::isReviveOn = false;
    FreeDrive(false);
  }

  // Loads the level and the HUD with a clear screen, and notes the coin balance; `driving`
  // false leaves the level waiting for the first touch.
  void Begin(bool driving = true) {
    LoadHud();
    if (!driving) gm->currentGameState = game::AllGameStates::WAITING;
    ui->happyFace = content::hud::HudSprite("Happy");
    ui->angryFace = content::hud::HudSprite("Angry");
    ui->HideNotificationPanel();
    coinsBefore = game::ScoreManager::CoinBalance();
  }

  // A trigger box across the lane, `depth` long from z `from`.
  static engine::GameObject* Zone(const std::string& name, float from, float depth) {
    return content::kit::Trigger(name, {kLane, 1.0f, from + depth * 0.5f}, {6.0f, 3.0f, depth});
  }

  // A second "Car" collider on the car, 2 m wide and high and `length` long, its middle
  // `offset` metres ahead of the car's centre (behind it when negative).
  void AddCarCollider(float offset, float length) {
    engine::Transform* group = car->transform().Find("Body");
    ASSERT_NE(group, nullptr);
    engine::GameObject* col = engine::GameObject::Create("Collider2", group);
    col->transform().localPosition(engine::Vec3(0.0f, 0.0f, offset));
    col->tag("Car");
    col->AddComponent<engine::BoxCollider>()->size(engine::Vec3(2.0f, 2.0f, length));
  }

  // Puts the car at rest a metre up at `p`'s x and z, nose at `yaw` degrees, for one step.
  void Put(const engine::Vec3& p, float yaw, float dt = kStep) {
    PlaceCar(engine::Vec3(p.x, 1.0f, p.z), yaw);
    tw.Step(1, dt);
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

  // The car at rest with its centre at z on the lane at x, nose north, for a frame.
  void CarAt(float z, float x = kLane) { Put(engine::Vec3(x, 0.0f, z), 0.0f, kFrame); }
  // The car moved along the lane half a metre a frame, as if driven through.
  void DriveAlong(float from, float to, float x = kLane) {
    const float step = from < to ? 0.5f : -0.5f;
    for (float z = from; step > 0 ? z < to : z > to; z += step) CarAt(z, x);
    CarAt(to, x);
  }

  // The car's centre at z on the road along x = 0, nose north, for `frames` frames at the raw
  // speed `speed`. The car no longer drives itself, so its speed stays what the case set and
  // thresholds are met exactly.
  void HoldAt(float z, float speed, int frames = 3) {
    PlaceCar(engine::Vec3(0.0f, 0.0f, z), 0.0f);
    car->active = false;
    car->speed = speed;
    tw.Step(frames);
  }

  static void FreeDrive(bool on, bool invincible = false) {
    game::VornGameConstants::gameMode(on ? game::GameMode::FREE_DRIVE : game::GameMode::Chapter1);
    game::CarDynamicData::IsInvincible(invincible);
  }

  // The level is lost: the loss itself, or the controller's hold of the car that follows it.
  bool Lost() const {
    return gm->currentGameState == game::AllGameStates::GAMELOSE ||
           gm->currentGameState == game::AllGameStates::REVIVE;
  }
  int CoinsChange() const { return game::ScoreManager::CoinBalance() - coinsBefore; }
  bool PopUpShown() const { return Shown(ui->rewardPenaltyObj); }
  std::string PopUpReason() const { return Text(ui->rewardText); }
  // The instructor's notification: "<hidden>" when none shows, told from an empty one.
  std::string Notice() const {
    return Shown(ui->notificationPanel) ? Text(ui->notificationText) : "<hidden>";
  }
  // The same, empty when none shows.
  std::string Notification() const {
    return Shown(ui->notificationPanel) ? Text(ui->notificationText) : std::string();
  }
  bool FaceIs(const std::shared_ptr<engine::Sprite>& face) const {
    return face && ui->instructorFace && ui->instructorFace->sprite() == face;
  }
};

}  // namespace rules_test
