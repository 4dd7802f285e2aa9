#pragma once

#include <string>

#include "content/characters/PedestrianControllers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficAgent.h"
#include "game/level/traffic/PedestrianController.h"

namespace traffic_test {

// A pedestrian of the traffic as the city has them: a floating body with a capsule, a plain
// traffic agent, the controller and its "Locomotion" animator, and a child trigger "Near"
// around it that the player's car stays in while close.
inline game::PedestrianController* Pedestrian(const engine::Vec3& at,
                                              engine::Transform* parent = nullptr) {
  engine::GameObject* root = engine::GameObject::Create("Pedestrian", parent);
  root->transform().position(at);
  auto* rb = root->AddComponent<engine::Rigidbody>();
  rb->mass(70.0f);
  rb->useGravity(false);
  auto* capsule = root->AddComponent<engine::CapsuleCollider>();
  capsule->radius(0.3f);
  capsule->height(1.8f);
  root->AddComponent<engine::TrafficAgent>();
  root->AddComponent<engine::Animator>(content::characters::LocomotionController());
  auto* ped = root->AddComponent<game::PedestrianController>();
  engine::GameObject* near = engine::GameObject::Create("Near", &root->transform());
  auto* box = near->AddComponent<engine::BoxCollider>();
  box->isTrigger(true);
  box->size({2.0f, 2.0f, 2.0f});
  return ped;
}

// A bare body with `colliders` boxes tagged "Car" side by side, their fronts in line, facing +Z.
inline engine::Rigidbody* Hitter(const engine::Vec3& at, int colliders = 1) {
  engine::GameObject* root = engine::GameObject::Create("Hitter");
  root->transform().position(at);
  auto* rb = root->AddComponent<engine::Rigidbody>();
  rb->mass(1500.0f);
  rb->useGravity(false);
  rb->constraints(engine::RigidbodyConstraints::FreezeRotation);
  const float width = 1.2f / static_cast<float>(colliders);
  for (int i = 0; i < colliders; ++i) {
    engine::GameObject* part =
        engine::GameObject::Create("Part" + std::to_string(i), &root->transform());
    part->tag("Car");
    part->transform().localPosition({-0.6f + width * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f});
    part->AddComponent<engine::BoxCollider>()->size({width * 0.9f, 1.4f, 4.0f});
  }
  return rb;
}

}  // namespace traffic_test
