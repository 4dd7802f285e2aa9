#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

// A collectible key turning in place. Picked up by the player's car it stays collected across
// launches ("key" + its number in the settings store), and never shows again.
class Key : public engine::Behaviour {
 public:
  int myNumber = 0;
  float speed = 10.0f;

  static std::string StoreKey(int number) { return "key" + std::to_string(number); }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
