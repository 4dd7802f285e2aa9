#include "content/scenes/FreeDriveCity.h"

#include <cmath>
#include <string>

#include "content/kit/Kit.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

// Above one: the renderer multiplies it by the weak night light, and it still reads as lit.
const Color kWindowGlow(2.4f, 2.0f, 1.0f);
const Color kLampGlow(2.6f, 2.3f, 1.4f);
const Color kPost(0.25f, 0.25f, 0.28f);

// The first city's ground ends at x = 200; this part's ground runs on from there.
void BuildCity2(bool night) {
  kit::Ground("Ground2", Vec3(280, 0, 0), 160.0f, 400.0f);
  kit::Road("HarbourRoad", Vec3(kHarbourRoadX, 0, kHarbourRoadSouthZ),
            Vec3(kHarbourRoadX, 0, kHarbourRoadNorthZ), 10.0f);
  // The first city's two cross streets end at x = 150; they run on to the harbour road.
  kit::Road("CrossStreetEast", Vec3(150, 0, kCrossStreetZ),
            Vec3(kHarbourRoadX + 5, 0, kCrossStreetZ), 10.0f);
  kit::Road("MarketStreetEast", Vec3(150, 0, -14), Vec3(kHarbourRoadX + 5, 0, -14), 10.0f);

  const Color warehouse(0.45f, 0.5f, 0.48f), sand(0.8f, 0.7f, 0.5f), rust(0.55f, 0.3f, 0.2f);
  const Color colours[] = {warehouse, sand, rust};
  int n = 0;
  for (float z = -110.0f; z <= 110.0f; z += 44.0f, ++n) {
    if (std::abs(z - kCrossStreetZ) < 20.0f || std::abs(z + 14.0f) < 20.0f) continue;
    const Vec3 size(20, 7 + (n % 3) * 3, 30);
    engine::GameObject* shed = kit::Building("Warehouse" + std::to_string(n),
                                             Vec3(kHarbourRoadX + 22, 0, z), size, colours[n % 3]);
    if (night) night::LitWindows(*shed, size, -1.0f);
  }
  traffic::HarbourPavements();
  traffic::HarbourLanes();
  kit::Building("Quay", Vec3(kHarbourRoadX, 0, kHarbourRoadNorthZ + 14), Vec3(40, 3, 8), rust);
  if (night) {
    for (float z = kHarbourRoadSouthZ + 10; z <= kHarbourRoadNorthZ; z += 30.0f) {
      night::StreetLamp("HarbourLamp" + std::to_string(static_cast<int>(z)),
                        Vec3(kHarbourRoadX - 6.5f, 0, z));
    }
  }
}

}  // namespace

void RegisterFreeDriveCities() {
  engine::SceneManager::Register("City2_Day", [](engine::Scene&) { BuildCity2(false); });
  // One moon for the whole drive: the first city's night brings it.
  engine::SceneManager::Register("City2_Night", [](engine::Scene&) { BuildCity2(true); });
}

namespace night {

void Moon() {
  engine::GameObject* moon = kit::Empty("Moon", Vec3(0, 100, 0));
  moon->transform().rotation(engine::Quaternion::LookRotation(Vec3(-0.3f, -0.8f, 0.5f)));
  auto* light = moon->AddComponent<engine::Light>();
  light->type(engine::LightType::Directional);
  light->color(Color(0.45f, 0.5f, 0.75f));
  light->intensity(0.35f);
}

void LitWindows(engine::GameObject& building, const Vec3& size, float facing) {
  engine::Transform* t = &building.transform();
  const float x = facing * (size.x * 0.5f + 0.05f);
  int i = 0;
  // The building's origin is its centre, half its height above the ground.
  for (float y = -size.y * 0.5f + 2.0f; y < size.y * 0.5f - 1.0f; y += 3.0f) {
    for (float z = -size.z * 0.5f + 3.0f; z < size.z * 0.5f - 2.0f; z += 4.0f, ++i) {
      // Every third window dark, so the rows do not read as a stripe.
      if (i % 3 == 2) continue;
      kit::Decal("Window" + std::to_string(i), Vec3(x, y, z), Vec3(0.1f, 1.4f, 1.8f), kWindowGlow,
                 t);
    }
  }
}

void StreetLamp(const std::string& name, const Vec3& foot) {
  engine::GameObject* lamp = kit::Empty(name, foot);
  kit::Decal("Post", Vec3(0, 2.5f, 0), Vec3(0.2f, 5.0f, 0.2f), kPost, &lamp->transform());
  kit::Decal("Head", Vec3(0, 5.1f, 0), Vec3(0.7f, 0.35f, 0.7f), kLampGlow, &lamp->transform());
  // The pool of light on the road below it.
  kit::Decal("Pool", Vec3(0, 0.03f, 0), Vec3(4.0f, 0.01f, 4.0f), Color(0.55f, 0.5f, 0.35f),
             &lamp->transform());
}

}  // namespace night

}  // namespace content
