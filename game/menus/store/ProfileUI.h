#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

// The profile panel: the player's name, which the player may change, and the counters of
// Profile as they stand in the settings store, written once when the panel starts.
class ProfileUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> usernamePlaceholder, GameProgressPercentage, DistanceDriven,
      WinPercentage, TimeSpend, CarsOwned, ChallangesCompleted, SignalsBroken, Crash, RevivesUsed;
  engine::Ref<engine::InputField> usernameInput;
  // Its fill is the game's progress.
  engine::Ref<engine::Image> GameProgress;

  // The back key closes the panel while it is open on the hub.
  void Awake() override;
  void Start() override;

  // The name field's edit ended: its text becomes the player's name.
  void EditNameEndEdit();
  // Nothing follows a keystroke or a tap on the name.
  void EditNameValueChanged() {}
  void EditName() {}

  // Whole seconds as hours, minutes and seconds without padding: 3725 reads 1h:2m:5s.
  static std::string HoursMinutesSeconds(int seconds);
};

}  // namespace game
