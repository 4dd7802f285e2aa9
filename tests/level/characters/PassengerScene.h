#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/characters/Passengers.h"
#include "content/kit/Kit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "tests/support/TestWorld.h"

namespace characters_test {

using engine::Vec3;

// A level scene of our own with passengers and nothing else of a level: open ground, a car
// (an empty object, its root 0.45 m up) with a bus's passenger anchors (the door 1.45 m right of
// the centre line, 4.75 m forward, the start point 1.2 m further out), the level's
// CharacterManager naming the content's passenger group, and the group seated in the car.
// Without a level controller, a camera or a HUD, every step that uses one is skipped.
class PassengerTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 30.0f;

  testing_support::TestWorld tw;
  // Set before Load.
  game::VehicleSide startSide = game::VehicleSide::RIGHT;
  bool ground = true;
  bool withManager = true;
  Vec3 carAt{0.0f, 0.45f, 0.0f};
  float carYaw = 0.0f;
  // Runs on the group before it starts.
  std::function<void(game::InGameCharacterSettings&)> configureGroup;

  game::CharacterManager* manager = nullptr;
  game::VehicleCharacterSettings* seats = nullptr;
  game::InGameCharacterSettings* group = nullptr;
  engine::GameObject* car = nullptr;

  PassengerTest() { content::characters::RegisterPassengers(); }

  // Builds the scene under `name`, loads it alone and lets the group start and settle at the
  // start point (its controllers come on 0.5 s after it starts).
  void Load(const std::string& name = "PassengerScene") {
    const bool withGround = ground, managed = withManager;
    const game::VehicleSide side = startSide;
    const Vec3 at = carAt;
    const float yaw = carYaw;
    engine::SceneManager::Register(name, [=](engine::Scene&) {
      if (withGround) content::kit::Ground("Ground", Vec3(0.0f), 100.0f, 100.0f);
      if (managed) {
        auto* m =
            engine::GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();
        m->InGameCharacter = engine::Resources::LoadTemplate(content::characters::kPassengerGroup);
        m->StartVehicleSide = side;
      }
      engine::GameObject* c = content::kit::Empty("Car", at, yaw);
      auto* s = c->AddComponent<game::VehicleCharacterSettings>();
      s->initialPos = Vec3(2.65f, 0.5f, 4.75f);
      s->distanceToDoor = 1.2f;
    });
    engine::SceneManager::LoadScene(name);
    tw.Step(1);
    manager = game::CharacterManager::instance.get();
    car = engine::GameObject::Find("Car");
    ASSERT_NE(car, nullptr);
    seats = car->GetComponent<game::VehicleCharacterSettings>();
    seats->InstantiateCharacterInGame();
    group = seats->_characterManager.get();
    if (!group) return;
    if (configureGroup) configureGroup(*group);
    tw.Step(1);
    tw.StepSeconds(0.6f);
  }

  engine::Animator& Passenger(int i) const { return *group->Characters[i]; }
  std::string State(int i) const { return Passenger(i).GetCurrentAnimatorStateInfo(0).name; }
  bool Shown(int i) const {
    return Passenger(i).transform().Find("Body")->gameObject().activeInHierarchy();
  }
  // Into the car at once: "EnterCar" to walk, and again to get in, as at the door.
  void GetIn(int i) {
    Passenger(i).SetTrigger("EnterCar");
    tw.Step(1, kDt);
    Passenger(i).SetTrigger("EnterCar");
    tw.Step(1, kDt);
  }
  // Steps until `done` holds, for at most `seconds`; the time it took, or -1.
  template <typename Done>
  float StepUntil(Done done, float seconds, float dt = kDt) {
    float t = 0.0f;
    for (; t < seconds; t += dt) {
      if (done()) return t;
      tw.Step(1, dt);
    }
    return done() ? t : -1.0f;
  }
};

}  // namespace characters_test
