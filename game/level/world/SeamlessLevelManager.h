#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger volume on the road that streams parts of the city in and out as the player's car
// drives through it. Each part is a scene holding one root object of a known name; a part that
// is there, or whose load has been asked for, is never loaded again.
class SeamlessLevelManager : public engine::Behaviour {
 public:
  bool createCity = false;
  bool createRoadSigns = false;
  bool destroyCity = false;
  bool destroyRoadSigns = false;
  bool isFade = false;

  // The parts and the objects that show they are there.
  static constexpr std::string_view kCityScene = "cityday";
  static constexpr std::string_view kCityObject = "City";
  static constexpr std::string_view kRoadSignsScene = "roadsigns";
  static constexpr std::string_view kRoadSignsObject = "RoadSigns";
  static constexpr std::string_view kTunnelScene = "Tarn_TunnelPart";
  static constexpr std::string_view kTunnelObject = "Tarn_Tunnel_Part";
  // The overlay shown while a faded reload brings the city back.
  static constexpr std::string_view kFadeScene = "Loader";

  // Asks for `scene` additively unless an object `object` exists or the scene is loaded or
  // already asked for. True when it asked.
  static bool LoadPartOnce(std::string_view scene, std::string_view object);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine CreatePart(std::string_view scene, std::string_view object);
  void UnloadLater(std::string_view invokeName, std::string_view scene);
  void FadeReload(engine::Collider& other);
};

}  // namespace game
