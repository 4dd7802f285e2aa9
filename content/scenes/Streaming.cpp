/*
 * Builds three pieces of city scenery and makes the trigger boxes that stream them. Each builder
 * creates one root object, named by a constant of SeamlessLevelManager, and hangs its boxes under
 * that root, so a whole piece can be found by a single name. RegisterStreamingScenes ties the
 * builders to scene names taken from the same class, and it has to run before a piece is loaded by
 * name. StreamingTrigger puts a SeamlessLevelManager on a trigger box and fills in its flags. The
 * scene passed to the builders goes unused.
 */
#include "content/scenes/Streaming.h"

#include <string>

#include "content/kit/Kit.h"
#include "content/roads/SignFaces.h"
#include "content/scenes/Buildings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/level/world/SeamlessLevelManager.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;
using game::SeamlessLevelManager;

// Blocks of houses on both sides of the cross street (z = 100), west and east of the avenue.
void BuildCityPart(engine::Scene&) {
  engine::GameObject* root =
      engine::GameObject::Create(std::string(SeamlessLevelManager::kCityObject));
  engine::Transform* parent = &root->transform();
  const Color colours[] = {Color(0.55f, 0.35f, 0.3f), Color(0.7f, 0.68f, 0.6f),
                           Color(0.35f, 0.45f, 0.55f)};
  const buildings::Look looks[] = {buildings::Look::Flats, buildings::Look::House,
                                   buildings::Look::Shop};
  // Counts across both loops, with z innermost, so even numbers land at z = 82 and odd ones at z =
  // 118.
  int n = 0;
  for (float x : {-110.0f, -80.0f, -50.0f, 50.0f, 80.0f, 110.0f}) {
    for (float z : {82.0f, 118.0f}) {
      // Heights cycle through 7, 10, 13 and 16. As the parity of n follows the row, blocks at z =
      // 82 are 7 or 13 high and those at z = 118 are 10 or 16.
      const float h = 7.0f + static_cast<float>(n % 4) * 3.0f;
      const Vec3 size(20.0f, h, 14.0f);
      engine::GameObject* block =
          kit::Box("Block" + std::to_string(n), Vec3(x, h * 0.5f, z), size, colours[n % 3], parent);
      buildings::Dress(*block, size, looks[n % 3], colours[n % 3], z < 100.0f ? 2 : -2, false);
      ++n;
    }
  }
}

// Sign posts along both kerbs of the avenue's north end.
void BuildRoadSignsPart(engine::Scene&) {
  engine::GameObject* root =
      engine::GameObject::Create(std::string(SeamlessLevelManager::kRoadSignsObject));
  engine::Transform* parent = &root->transform();
  int n = 0;
  // Gives z = 112, 132 and 152. These floats are exact, so the <= does reach the last row, and two
  // kerbs make six signs.
  for (float z = 112.0f; z <= 152.0f; z += 20.0f) {
    for (float x : {-7.5f, 7.5f}) {
      // One step of n per post keeps pole and plate on the same number: Sign3Pole and Sign3Plate
      // both stand at x = 7.5, z = 132.
      const std::string name = "Sign" + std::to_string(n++);
      kit::Box(name + "Pole", Vec3(x, 1.25f, z), Vec3(0.12f, 2.5f, 0.12f), Color(0.6f, 0.6f, 0.62f),
               parent);
      // A limit for the traffic on that side's lane, facing it.
      roads::SignPlate(name + "Plate", parent, Vec3(x, 2.7f, z), roads::SignFace::SpeedLimit,
                       engine::Vec2(0.9f), 50)
          ->transform()
          .localEulerAngles(Vec3(0.0f, x > 0.0f ? 180.0f : 0.0f, 0.0f));
    }
  }
}

// The mouth of the tunnel over the avenue's south end: two walls and a roof, ending short of the
// walkways across the avenue's south end (z -158 to -157).
void BuildTunnelPart(engine::Scene&) {
  engine::GameObject* root =
      engine::GameObject::Create(std::string(SeamlessLevelManager::kTunnelObject));
  engine::Transform* parent = &root->transform();
  const Color concrete(0.45f, 0.45f, 0.47f);
  // The walls reach from x = -8.5 to 8.5, which is the roof's width of 17, and leave 15 clear
  // between them. At 6 high they meet the roof's underside, 6.5 less half its thickness.
  kit::Box("WallWest", Vec3(-8.0f, 3.0f, -150.0f), Vec3(1.0f, 6.0f, 12.0f), concrete, parent);
  kit::Box("WallEast", Vec3(8.0f, 3.0f, -150.0f), Vec3(1.0f, 6.0f, 12.0f), concrete, parent);
  kit::Box("Roof", Vec3(0.0f, 6.5f, -150.0f), Vec3(17.0f, 1.0f, 12.0f), concrete, parent);
}

}  // namespace

void RegisterStreamingScenes() {
  engine::SceneManager::Register(std::string(SeamlessLevelManager::kCityScene), BuildCityPart);
  engine::SceneManager::Register(std::string(SeamlessLevelManager::kRoadSignsScene),
                                 BuildRoadSignsPart);
  engine::SceneManager::Register(std::string(SeamlessLevelManager::kTunnelScene), BuildTunnelPart);
}

engine::GameObject* StreamingTrigger(const std::string& name, const engine::Vec3& pos,
                                     const engine::Vec3& size, const StreamingParts& parts,
                                     engine::Transform* parent) {
  engine::GameObject* go = kit::Trigger(name, pos, size, parent);
  auto* manager = go->AddComponent<SeamlessLevelManager>();
  // The flags are copied one by one, so a field added to StreamingParts has no effect until it is
  // copied here too.
  manager->createCity = parts.createCity;
  manager->createRoadSigns = parts.createRoadSigns;
  manager->destroyCity = parts.destroyCity;
  manager->destroyRoadSigns = parts.destroyRoadSigns;
  manager->isFade = parts.isFade;
  return go;
}

}  // namespace content
