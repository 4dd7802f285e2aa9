/*
 * Reacts to the player's car entering a trigger by loading or unloading city scenes, or by
 * reloading the city behind an overlay. OnTriggerEnter directs control: the flags on the volume
 * lead either to FadeReload alone or to the part loads and delayed unloads. Part loads pass
 * through LoadPartOnce, which keeps several volumes from stacking the same scene. FadeReload hands
 * the car's and camera's state over through GameConstants, so it writes them before it asks for
 * the load.
 */
#include "game/level/world/SeamlessLevelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/rules/RoadRule.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/GameConstants.h"

namespace game {

using engine::SceneManager;

bool SeamlessLevelManager::LoadPartOnce(std::string_view scene, std::string_view object) {
  // A requested scene counts as loaded here: its own object appears a frame after the request.
  if (engine::GameObject::Find(object) || SceneManager::IsLoaded(scene)) return false;
  SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
  return true;
}

// Each volume asks for the tunnel as it starts, whatever its flags; LoadPartOnce reduces several
// volumes to one request.
void SeamlessLevelManager::Start() { LoadPartOnce(kTunnelScene, kTunnelObject); }

void SeamlessLevelManager::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  // A fade volume ignores the four create and destroy flags.
  if (isFade) {
    FadeReload(other);
    return;
  }
  if (createCity) StartCoroutine(CreatePart(kCityScene, kCityObject));
  if (createRoadSigns) StartCoroutine(CreatePart(kRoadSignsScene, kRoadSignsObject));
  if (destroyCity) UnloadLater("UnloadCity", kCityScene);
  if (destroyRoadSigns) UnloadLater("UnloadRoadSigns", kRoadSignsScene);
}

engine::Routine SeamlessLevelManager::CreatePart(std::string_view scene, std::string_view object) {
  LoadPartOnce(scene, object);
  co_await engine::Wait(0.01f);
}

void SeamlessLevelManager::UnloadLater(std::string_view invokeName, std::string_view scene) {
  const std::string name(invokeName);
  // The callback runs two seconds later, so it holds its own copy of the name, while `scene` stays
  // a view and must point at storage that lasts, as the class constants do. Entries at 0 s and 1 s
  // queue calls for 2 s and 3 s; the one at 2 s cancels the other.
  Invoke(name, 2.0f, [this, name, scene] {
    // Several entries in a row leave several invokes; the first to run does the work.
    CancelInvoke(name);
    if (SceneManager::IsLoaded(scene)) SceneManager::UnloadSceneAsync(scene);
  });
}

void SeamlessLevelManager::FadeReload(engine::Collider& other) {
  if (auto* vc = engine::FindObjectOfType<VehicleControl>()) {
    const engine::Vec3 p = vc->transform().position();
    engine::Log::Info("SeamlessLevelManager: car at ({}, {}, {})", p.x, p.y, p.z);
  }
  if (GameConstants* gc = GameConstants::constants.get()) {
    engine::Transform* car = other.transform().parent();
    // Climbs at most two levels. With a single parent that parent serves as the car; with none,
    // the collider's own transform does.
    if (car && car->parent()) car = car->parent();
    if (!car || car == &other.transform()) {
      engine::Log::Warning("SeamlessLevelManager: the collider '{}' has no car two levels up",
                           other.gameObject().name());
      car = &other.transform();
    }
    gc->keepPlayerStats = true;
    gc->playerPos = car->position();
    gc->playerRot = car->eulerAngles();
    auto* body = car->gameObject().GetComponent<engine::Rigidbody>();
    // A car without a Rigidbody is recorded as standing still.
    gc->playerVelocity = body ? body->velocity() : engine::Vec3(0.0f);
    // Without a main camera the pose saved earlier stays in place.
    if (engine::Camera* cam = engine::Camera::main()) {
      gc->cameraPos = cam->transform().position();
      gc->cameraRot = cam->transform().eulerAngles();
    }
  } else {
    engine::Log::Warning("SeamlessLevelManager: no GameConstants to keep the car's state in");
  }
  SceneManager::LoadSceneAsync(kCityScene, engine::LoadSceneMode::Single);
  if (SceneManager::Exists(kFadeScene)) {
    SceneManager::LoadScene(kFadeScene, engine::LoadSceneMode::Additive);
  } else {
    engine::Log::Warning("SeamlessLevelManager: no scene '{}' to show while the city reloads",
                         kFadeScene);
  }
}

}  // namespace game
