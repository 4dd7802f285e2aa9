#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "tests/level/hud/HudTestScene.h"

namespace rules_test {

// The HUD over a level of our own, its stub car (6 m long, one "Car" collider) on a northbound
// lane, and the road-rule triggers a test builds into the level scene.
class RuleTest : public hud_test::HudTest {
 protected:
  static constexpr float kLane = 3.0f;

  // Builds the level with `build` in its scene, the companion chosen, and clears the screen.
  void LoadRules(std::function<void()> build, bool justin = true) {
    sceneExtras = std::move(build);
    configure = [base = configure, justin](game::GameManager& manager) {
      if (base) base(manager);
      manager.CompanionSelect.justin = justin;
    };
    LoadHud();
    ui->HideNotificationPanel();
  }

  // A trigger box across the lane, `depth` long from z `from`.
  static engine::GameObject* Zone(const std::string& name, float from, float depth) {
    return content::kit::Trigger(name, {kLane, 1.0f, from + depth * 0.5f}, {6.0f, 3.0f, depth});
  }

  // The car at rest with its centre at z on the lane, nose north, then a frame.
  void CarAt(float z, float x = kLane) {
    PlaceCar({x, 1.0f, z}, 0.0f);
    tw.Step(1);
  }
  // The car moved along the lane half a metre a frame, as if driven through.
  void DriveAlong(float from, float to, float x = kLane) {
    const float step = from < to ? 0.5f : -0.5f;
    for (float z = from; step > 0 ? z < to : z > to; z += step) CarAt(z, x);
    CarAt(to, x);
  }

  // A second "Car" collider on the car, `offset` metres ahead of the first.
  void AddCarCollider(float offset) {
    engine::Transform* body = car->transform().Find("Body");
    ASSERT_NE(body, nullptr);
    engine::GameObject* col = engine::GameObject::Create("Collider2", body);
    col->transform().localPosition({0.0f, 0.0f, offset});
    col->tag("Car");
    col->AddComponent<engine::BoxCollider>()->size({2.0f, 2.0f, 6.0f});
  }

  // The level is lost: the loss itself, or the controller's hold of the car that follows it.
  bool Lost() const {
    return gm->currentGameState == game::AllGameStates::GAMELOSE ||
           gm->currentGameState == game::AllGameStates::REVIVE;
  }
  // The instructor's notification on screen.
  std::string Notice() const {
    return Shown(ui->notificationPanel) ? Text(ui->notificationText) : "<hidden>";
  }
  bool FaceIs(const std::shared_ptr<engine::Sprite>& face) const {
    return face && ui->instructorFace->sprite() == face;
  }
};

}  // namespace rules_test
