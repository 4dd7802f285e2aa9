/*
 * Swaps two parts of a city by loading and unloading scenes on timers. A car's entry books
 * LoadCity at 1 s and, if the next part is not loaded, the overlay at 0.3 s, which comes down 1.5
 * s later, at 1.8 s. The timed steps check the scene state when they run, not when they were
 * booked, so a repeated entry finds its work already done.
 */
#include "game/level/guidance/CityGate.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/level/DeveloperInputs.h"

namespace game {

namespace {

using engine::SceneManager;

void LoadAdditive(const std::string& name) {
  if (!SceneManager::Exists(name)) {
    engine::Log::Warning("CityGate: scene '{}' is not in the content; not loaded", name);
    return;
  }
  SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
}

}  // namespace

void CityGate::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Car")) return;
  Invoke("LoadCity", kLoadDelay, [this] { LoadCity(); });
  if (!levelToLoad.empty() && !SceneManager::IsLoaded(levelToLoad)) {
    Invoke("StartAnime", kLoaderDelay, [this] { StartAnime(); });
  }
}

void CityGate::StartAnime() {
  if (!SceneManager::IsLoaded(kLoader)) LoadAdditive(kLoader);
  Invoke("StopAnime", kLoaderSeconds, [this] { StopAnime(); });
}

void CityGate::StopAnime() {
  if (SceneManager::IsLoaded(kLoader)) SceneManager::UnloadSceneAsync(kLoader);
}

void CityGate::LoadCity() {
  if (!levelToUnload.empty() && SceneManager::IsLoaded(levelToUnload)) {
    SceneManager::UnloadSceneAsync(levelToUnload);
  }
  if (!levelToLoad.empty() && !SceneManager::IsLoaded(levelToLoad)) LoadAdditive(levelToLoad);
}

void CityGate::Update() {
  // Developer shortcuts only: H makes the next part the active scene, and four fingers run
  // LoadCity without its delay.
  if (!DeveloperInputs::enabled) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::H)) {
    if (SceneManager::IsLoaded("roadsignsnight")) SceneManager::UnloadSceneAsync("roadsignsnight");
    if (engine::Scene* next = SceneManager::GetSceneByName(levelToLoad)) {
      SceneManager::SetActiveScene(next);
    }
  }
  // Four fingers stay down for many frames; the flag lets only the first of them call LoadCity.
  if (engine::Input::touchCount() == 4 && !tunnelLoaded) {
    LoadCity();
    tunnelLoaded = true;
  }
}

}  // namespace game
