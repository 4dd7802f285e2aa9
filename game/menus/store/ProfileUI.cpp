/*
 * Fills the panel from Profile in a single pass and sends an edited name back to it. Counters that
 * change after Start are not followed.
 */
#include "game/menus/store/ProfileUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/state/Profile.h"

namespace game {

namespace {

// Skips a field that is not set, so Start can write each one without a test of its own.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text(value);
}

}  // namespace

std::string ProfileUI::HoursMinutesSeconds(int seconds) {
  // Clamped before the split, since % keeps the sign in C++ and would give negative parts.
  if (seconds < 0) {
    engine::Log::Warning("Profile: {} seconds spent cannot be; shown as none", seconds);
    seconds = 0;
  }
  // For 3725, 3725 / 3600 gives 1 hour, the remaining 125 / 60 gives 2 minutes, and 3725 % 60
  // gives 5 seconds. Hours do not roll over into days: 90000 reads 25h:0m:0s.
  return std::to_string(seconds / 3600) + "h:" + std::to_string(seconds % 3600 / 60) +
         "m:" + std::to_string(seconds % 60) + "s";
}

void ProfileUI::Awake() { BackKeyScreens::hub.profilePanel = &gameObject(); }

void ProfileUI::Start() {
  const std::string name = Profile::UserName();
  Write(usernamePlaceholder, name);
  // Set without notification, so that filling the field does not count as an edit by the player.
  if (usernameInput) usernameInput->SetTextWithoutNotify(name);
  // No challenges are counted, so the progress stays at none.
  if (GameProgress) GameProgress->fillAmount(0.0f);
  Write(GameProgressPercentage, "0%");
  Write(DistanceDriven, std::to_string(Profile::DistanceTravelled()) + "miles");
  Write(WinPercentage, std::to_string(Profile::GetWinRatio()) + "%");
  Write(TimeSpend, HoursMinutesSeconds(Profile::TimeSpent()));
  Write(CarsOwned, std::to_string(Profile::CarsOwned()));
  Write(ChallangesCompleted, "0/25");
  Write(SignalsBroken, std::to_string(Profile::SignalsBroken()));
  Write(Crash, std::to_string(Profile::Crashes()));
  Write(RevivesUsed, std::to_string(Profile::RevivesUsed()));
}

void ProfileUI::EditNameEndEdit() {
  if (!usernameInput) return;
  const std::string& typed = usernameInput->text();
  // Only spaces and tabs count as blank here. A name with other characters is passed on as typed,
  // with any spaces around it.
  if (typed.find_first_not_of(" \t") == std::string::npos) {
    // An empty name would leave the player nameless: the one stored stays.
    engine::Log::Warning("Profile: an empty name is not taken; it stays \"{}\"",
                         Profile::UserName());
    usernameInput->SetTextWithoutNotify(Profile::UserName());
    return;
  }
  Profile::UserName(typed);
}

}  // namespace game
