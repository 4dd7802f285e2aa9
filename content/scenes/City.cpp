#include "content/scenes/City.h"

#include "content/kit/Kit.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/level/world/ScreenResManager.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

constexpr int kLevelCars = 14;
constexpr int kLevelPedestrians = 20;

// A straight avenue running north (+z) through a block of town, with two cross streets, a
// railway's gap in the kerbs, houses on both sides and the depot closing the avenue's north end.
// By night the same streets lie under the moon, with lit windows and street lamps.
void BuildCity1(bool night) {
  kit::Ground("Ground", Vec3(0.0f), 400.0f, 400.0f);

  kit::Road("Avenue", Vec3(0, 0, -160), Vec3(0, 0, 160), 12.0f);
  kit::Road("CrossStreet", Vec3(-150, 0, 100), Vec3(150, 0, 100), 10.0f);
  kit::Road("MarketStreet", Vec3(-150, 0, kMarketStreetZ), Vec3(150, 0, kMarketStreetZ), 10.0f);

  // Kerbs along the avenue, open where the streets meet it, where the railway crosses it and
  // where the walkers cross its two ends (z -158 to -157 and 107 to 108), who cannot step up.
  const float openings[][2] = {{kRailwayZ - 3.0f, kRailwayZ + 3.0f},
                               {kMarketStreetZ - 6.0f, kMarketStreetZ + 6.0f},
                               {94.0f, 110.0f}};
  for (float x : {-6.5f, 6.5f}) {
    const std::string side = x < 0 ? "KerbWest" : "KerbEast";
    float from = -155.5f;
    int n = 0;
    for (const auto& gap : openings) {
      kit::Kerb(side + std::to_string(n++), Vec3(x, 0, from), Vec3(x, 0, gap[0]));
      from = gap[1];
    }
    kit::Kerb(side + std::to_string(n), Vec3(x, 0, from), Vec3(x, 0, 160));
  }

  const Color brick(0.65f, 0.3f, 0.22f), stone(0.75f, 0.72f, 0.65f), blue(0.3f, 0.4f, 0.6f);
  const Color colours[] = {brick, stone, blue};
  int n = 0;
  for (float z = -140.0f; z <= 80.0f; z += 36.0f) {
    const Color c = colours[n % 3];
    const Vec3 westSize(18, 8 + (n % 3) * 4, 24), eastSize(18, 10 + (n % 2) * 6, 24);
    engine::GameObject* west =
        kit::Building("HouseWest" + std::to_string(n), Vec3(-22, 0, z), westSize, c);
    engine::GameObject* east = kit::Building("HouseEast" + std::to_string(n), Vec3(22, 0, z),
                                             eastSize, colours[(n + 1) % 3]);
    if (night) {
      night::LitWindows(*west, westSize, +1.0f);
      night::LitWindows(*east, eastSize, -1.0f);
    }
    ++n;
  }
  kit::Building("Depot", Vec3(0, 0, 172), Vec3(60, 12, 12), Color(0.5f, 0.5f, 0.55f));
  if (night) {
    night::Moon();
    for (float z = -150.0f; z <= 150.0f; z += 30.0f) {
      night::StreetLamp("LampWest" + std::to_string(static_cast<int>(z)), Vec3(-7.5f, 0, z));
      night::StreetLamp("LampEast" + std::to_string(static_cast<int>(z)), Vec3(7.5f, 0, z));
    }
  }

  engine::GameObject::Create("ScreenResManager")->AddComponent<game::ScreenResManager>();
  // Free drive brings its own traffic over every lane; a chapter level keeps the learner's lane
  // clear and has a lighter traffic.
  traffic::Pavements();
  const bool freeDrive = game::VornGameConstants::gameMode() == game::GameMode::FREE_DRIVE;
  traffic::CityLanes(freeDrive ? traffic::LaneSet::Full : traffic::LaneSet::LearnerLaneFree);
  if (!freeDrive) traffic::TrafficRoot(kLevelCars, kLevelPedestrians);
}

}  // namespace

void RegisterCityScenes() {
  engine::SceneManager::Register("City1_Day", [](engine::Scene&) { BuildCity1(false); });
  engine::SceneManager::Register("City1_Night", [](engine::Scene&) { BuildCity1(true); });
  RegisterFreeDriveCities();
}

}  // namespace content
