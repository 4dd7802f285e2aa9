#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The player's statistics, kept in the settings store and saved at every write. The component
// keeps the first instance across scene loads; the counters are reachable without it.
class Profile : public engine::Behaviour {
 public:
  inline static engine::Ref<Profile> profile;

  static std::string UserName();
  static void UserName(const std::string& value);
  // "distance": whole units driven, banked at a win and at a loss by running out of time.
  static int DistanceTravelled();
  static void DistanceTravelled(int value);
  // "win": won levels, counted by the level at each win.
  static int WinCount();
  static void WinCount(int value);
  // "lose": levels lost by running out of time.
  static int LoseCount();
  static void LoseCount(int value);
  static int TimeSpent();
  static void TimeSpent(int value);
  static int CarsOwned();
  static void CarsOwned(int value);
  static int SignalsBroken();
  static void SignalsBroken(int value);
  static int Crashes();
  static void Crashes(int value);
  static int RevivesUsed();
  static void RevivesUsed(int value);

  // Percent of the counted games that were won, rounded down; 0 with none counted.
  static int GetWinRatio();
  // Adds the whole seconds of `seconds` to "TimeSpent" and returns the new total.
  static int UpdateTimeSpent(float seconds);
  // Adds the seconds since the application started.
  static void UpdateTime();

  void Awake() override;
  // The session's time joins "TimeSpent" as the game closes.
  void OnApplicationQuit() override;

  static void ResetStatics() { profile.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
