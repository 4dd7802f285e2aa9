#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger on the road between two parts of a city: the player's car driving in loads the
// next part additively a second later (behind the "Loader" overlay when it is not loaded yet)
// and unloads the part left behind. A scene asked for but not yet applied counts as loaded, so
// a gate entered by several of the car's colliders, or twice, loads and unloads each part once.
class CityGate : public engine::Behaviour {
 public:
  static constexpr const char* kLoader = "Loader";
  static constexpr float kLoadDelay = 1.0f;
  static constexpr float kLoaderDelay = 0.3f;
  static constexpr float kLoaderSeconds = 1.5f;

  std::string levelToLoad;
  std::string levelToUnload;
  bool tunnelLoaded = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void LoadCity();
  void StartAnime();
  void StopAnime();
};

}  // namespace game
