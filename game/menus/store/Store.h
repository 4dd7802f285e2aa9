#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The store overlay "Store", loaded additively over the hub, the results and end screens, the
// chapter-unlock pop-up and the garage. While it is enabled `isStoreLoaded` tells the back key
// it is open. Its back button unloads it and puts the banner back as the screen beneath wants
// it; the back key clears the flag first, so that the same operation leaves for the hub.
class Store : public engine::Behaviour {
 public:
  // The first live store.
  inline static engine::Ref<Store> _store;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { _store.reset(); }};

  // The panels of the coins and cars tabs; the store opens on the one `_storepreference` names.
  engine::Ref<engine::GameObject> coinsPanel, carsPanel;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // The garage alone, marked as opened from here.
  void GarageBtn();
  // The settings overlay above this one.
  void SettingsBtn();
  void BackButton();
  // No reward is defined for a video here, so none is offered: the call only logs.
  void WatchVideoBtn();
  void OpenCoinsTab();
  void OpenCarsTab();
};

}  // namespace game
