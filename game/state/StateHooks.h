#pragma once

#include <functional>
#include <string>

namespace game {

// Where the saved-state helpers and the services reach subsystems that sit above them: the car
// catalogue, the garage screen, the level and its pause overlay, and the toasts. Each subsystem
// fills its hooks when it comes alive and clears them when it goes; an empty hook means that
// subsystem is absent, and the helpers that need it then leave it out.
struct StateHooks {
  // Car catalogue: the category number of the car with this `_CarName` (0 for an unknown name).
  // Set while the catalogue exists.
  std::function<int(const std::string& carName)> carCategoryByName;
  // Car catalogue: whether the first per-category list holds a car with this name.
  std::function<bool(const std::string& carName)> firstCategoryListHoldsCar;
  // Garage screen: select the car with this name (the first in the garage-number order, or the
  // default record when none matches) and raise the garage's vehicle-selected event.
  std::function<void(const std::string& carName)> garageVehicleSelected;
  // Level controller: whether one is alive (the level scene is running).
  std::function<bool()> levelControllerExists;
  // Pause overlay: resume the level beneath it (Pause::Resume), while the overlay is up.
  std::function<void()> resumePausedLevel;
  // Level controller: switch its audio source on again, while a level runs.
  std::function<void()> levelAudioOn;
  // Toasts: an alert with a title, a message and one button.
  std::function<void(const std::string& title, const std::string& message,
                     const std::string& button)>
      showAlertToast;

  static StateHooks& Get();
  // Every hook empty again.
  static void Reset();
};

}  // namespace game
