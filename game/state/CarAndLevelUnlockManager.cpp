/*
 * Holds the star ranges of the cars and looks up star thresholds. Start overwrites the configured
 * ranges from the settings store, so a range read earlier is still the configured one. The two
 * star searches use carStars alone and do not need it sorted.
 */
#include "game/state/CarAndLevelUnlockManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"

namespace game {

using engine::Prefs;

void CarAndLevelUnlockManager::Awake() { engine::KeepFirstInstance(this, instance); }

void CarAndLevelUnlockManager::Start() {
  // Content may list fewer pairs than cars; every car gets one.
  if (minMaxStarForCars.size() < carStats.size()) minMaxStarForCars.resize(carStats.size());
  for (size_t k = 0; k < carStats.size(); ++k) {
    if (Prefs::HasKey(carStats[k].minPlayerPrefs)) {
      minMaxStarForCars[k].x =
          static_cast<float>(Prefs::GetInt("unlock_car_" + std::to_string(k + 1)));
    }
    if (Prefs::HasKey(carStats[k].maxPlayerPrefs)) {
      // For the first car this is unlock_car_2, the same entry the second car uses for its lower
      // bound.
      minMaxStarForCars[k].y =
          static_cast<float>(Prefs::GetInt("unlock_car_" + std::to_string(k + 2)));
    }
  }
}

void CarAndLevelUnlockManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::P)) GetLatestUnlockedCar();
  if (engine::Input::GetKeyDown(engine::KeyCode::M)) engine::Log::Info("0");
}

int CarAndLevelUnlockManager::GetLatestUnlockedCar() const {
  return carStats.empty() ? 0 : carStats.front().carNumber;
}

// The largest entry not above curStars: with 10, 30, 20 and curStars 20 it is 20. When no entry is
// that low, it is 0.
int CarAndLevelUnlockManager::GetNextLowerStars(int curStars) const {
  int best = 0;
  bool found = false;
  for (int s : carStars) {
    if (s <= curStars && (!found || s > best)) {
      best = s;
      found = true;
    }
  }
  return found ? best : 0;
}

// Strictly above, so with 10, 30, 20 and curStars 20 the answer is 30; 10000 comes back when no
// entry is higher.
int CarAndLevelUnlockManager::GetNextHigherStars(int curStars) const {
  int best = 0;
  bool found = false;
  for (int s : carStars) {
    if (s > curStars && (!found || s < best)) {
      best = s;
      found = true;
    }
  }
  return found ? best : 10000;
}

void CarAndLevelUnlockManager::CheckIfLevelIsAlreadyUnlocked() { Prefs::Save(); }

}  // namespace game
