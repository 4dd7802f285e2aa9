#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The older pop-up announcing a newly unlocked car: later, or straight to that car in the
// garage. Only one lives at a time.
class NewCarUnlocked : public engine::Behaviour {
 public:
  inline static engine::Ref<NewCarUnlocked> instance;

  bool CarUnlockPopUpActive = false;
  engine::Ref<engine::Text> carNameText, messageText;
  engine::Ref<engine::Image> carImage;

  void OK();
  void TryNow();

  void Awake() override;
  void Start() override;

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

// The older pop-up announcing a newly opened chapter.
class NewChapterUnlocked : public engine::Behaviour {
 public:
  void Later();
  void ViewNow();
};

// A test widget: shows the garage car number of the car-unlock pop-up and reloads the screen.
class InterimTester : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void SimulateInterim();

  void Start() override;
};

}  // namespace game
