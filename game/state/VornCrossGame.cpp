/*
 * Looks up chapter and vehicle names by number and builds analytics labels from the current mode's
 * prefix and a level number. The tables are read by position, so their order is part of the
 * meaning.
 */
#include "game/state/VornCrossGame.h"

#include "game/state/VornGameConstants.h"

namespace game {

namespace {
// Entry i belongs to the GameMode with value i; a new mode needs its entry at the same position,
// or labels would name the wrong chapter.
constexpr std::array<std::string_view, 9> kPrefixes = {
    "city_drive_", "shuttle_drive_", "tourist_drive_", "crazy_bus_", "party_bus_",
    "celebrity_",  "prisoners_",     "police_drive_",  "free_drive_"};
constexpr std::array<std::string_view, 7> kVehicleNames = {
    "Shuttle Bus",   "Tourist Bus",  "Crazy Bus", "Party Bus",
    "Celebrity Bus", "Prisoner Bus", "Police Bus"};
}  // namespace

std::string VornCrossGame::ChapterPrefixGA(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kPrefixes.size())) return {};
  return std::string(kPrefixes[mode]);
}

std::string VornCrossGame::CurrentChapterLevelGA() {
  return ChapterPrefixGA(static_cast<int>(VornGameConstants::gameMode())) +
         std::to_string(VornGameConstants::currentLevelNumber);
}

std::string VornCrossGame::NextChapterLevelGA() {
  return ChapterPrefixGA(static_cast<int>(VornGameConstants::gameMode())) +
         std::to_string(VornGameConstants::nextLevelNumber);
}

std::string VornCrossGame::GetVehicleName(int category) {
  // This table has no entry for category 0, hence the shift by one: category 1 reads
  // kVehicleNames[0], "Shuttle Bus". ChapterNames does have an entry 0 and is indexed directly.
  if (category >= 1 && category <= 7) return std::string(kVehicleNames[category - 1]);
  return "City Bus";
}

std::string VornCrossGame::GetVehicleCategory(int category) {
  if (category >= 1 && category <= 7) return std::string(ChapterNames[category]);
  return std::string(ChapterNames[0]);
}

void VornCrossGame::ResetStatics() {
  LevelScene = "City1_Day";
  SubwaySceneDay = "SubwayScene_Day";
}

}  // namespace game
