#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The screens the device back key works on, as each screen hands itself over when it wakes:
// its component (an entry counts only while that component lives, so a screen that goes needs
// no clean-up), the panels the back key looks at and the operations it calls.
struct BackKeyScreens {
  struct Entry {
    engine::Ref<engine::Component> owner;
    bool live() const { return static_cast<bool>(owner); }
  };
  // The free-gift screen (`RewardInterface.instance`).
  struct Rewards : Entry {
    std::function<void()> Goback;
  };
  // The settings overlay (`Settings.settings`).
  struct Settings : Entry {
    std::function<void()> GoBack;
  };
  // The store overlay (`Store._store`).
  struct Store : Entry {
    std::function<void()> BackButton;
  };
  // The hub (`ChapterSelect._inst`) with the chapter-unlock pop-up it shows.
  struct Hub : Entry {
    engine::Ref<engine::GameObject> chapterUnlockPopUp;
    engine::Ref<engine::GameObject> freeCoinsReceivedPopup;
    // Hands itself over when it first opens.
    engine::Ref<engine::GameObject> profilePanel;
    std::function<void()> UpdateLater;
  };
  // The end screen (`GameOver._inst`).
  struct GameOver : Entry {
    engine::Ref<engine::GameObject> fuelRefillPanel;
    engine::Ref<engine::GameObject> feedbackPanel;
    std::function<void()> ToggleFuelPanel;
  };
  // The garage (`BaseGarage._inst`).
  struct Garage : Entry {
    engine::Ref<engine::GameObject> fuelRefillPanel;
    engine::Ref<engine::GameObject> carLockedPopUp;
    engine::Ref<engine::GameObject> notEnoughCoinsSlider;
    std::function<void()> ToggleFuelPanel;
    std::function<void()> LaterCar;
    std::function<void()> LaterColorSlider;
  };
  // The results screen (`InterimScreen.instance`).
  struct Interim : Entry {
    engine::Ref<engine::GameObject> fuelRefillPanel;
    std::function<void()> ToggleFuelpanel;
  };

  inline static Rewards rewards;
  inline static Settings settings;
  inline static Store store;
  inline static Hub hub;
  inline static GameOver gameOver;
  inline static Garage garage;
  inline static Interim interim;

  static void Reset() {
    rewards = {};
    settings = {};
    store = {};
    hub = {};
    gameOver = {};
    garage = {};
    interim = {};
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &Reset};
};

}  // namespace game
