#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace game {

// A car's unlock thresholds: the keys that hold its lower and upper star counts.
struct carUnlockStats {
  std::string minPlayerPrefs;
  std::string maxPlayerPrefs;
  int carNumber = 0;
};

// The older car and level unlock holder, one per application (the first instance survives
// scene loads and becomes `instance`, a later one destroys its own object). Only its star
// lookups are still read.
class CarAndLevelUnlockManager : public engine::Behaviour {
 public:
  inline static engine::Ref<CarAndLevelUnlockManager> instance;

  std::shared_ptr<engine::Sprite> notificationSprite;
  std::string subHeader;
  std::vector<std::shared_ptr<engine::Sprite>> allLevelSprites;
  std::vector<std::shared_ptr<engine::Sprite>> allCarSprites;
  // One (min, max) star pair per entry of `carStats`.
  std::vector<engine::Vec2> minMaxStarForCars;
  std::vector<carUnlockStats> carStats;
  std::vector<int> carStars = std::vector<int>(32, 0);

  void Awake() override;
  // Reads the star thresholds of the cars whose keys exist.
  void Start() override;
  // Developer keys: P looks up the latest unlocked car, M logs 0.
  void Update() override;

  // `carNumber` of the first entry of `carStats`; 0 when there is none.
  int GetLatestUnlockedCar() const;
  int GetLatestUnlockedCar2() const { return 0; }
  // Largest element of `carStars` not above `curStars`; 0 when none.
  int GetNextLowerStars(int curStars) const;
  // Smallest element of `carStars` above `curStars`; 10000 when none.
  int GetNextHigherStars(int curStars) const;
  void CheckIfLevelIsAlreadyUnlocked();
  void CheckIfCarIsAlreadyUnlocked() { subHeader.clear(); }

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
