/*
 * Turns the level page's clicks into level starts. A level named as text is reduced to its number
 * by LevelNumberOf and handed to StartLevel(int), which records the level, clears its counters and
 * applies the offline allowance before LevelDataManager takes over. LevelCarUnlockedPanelPopup
 * reads its level from a scene field and goes to LevelDataManager directly. The remaining buttons
 * only load scenes.
 */
#include "game/menus/hub/LevelSelect.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/services/VornAdHelper.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// The whole text must be one number that fits an int: "12" gives 12, while "12a", an empty text or
// an overflow gives none.
std::optional<int> ParseNumber(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

void LevelSelect::Awake() { instance = this; }

void LevelSelect::Start() {
  if (engine::SceneManager::IsLoaded("Pause")) engine::SceneManager::UnloadSceneAsync("Pause");
  engine::Time::timeScale(1.0f);
  VornAdHelper::ToggleBanner(false);
}

std::optional<int> LevelSelect::LevelNumberOf(std::string_view text) {
  // From the start: letters, digits, letters, digits ("Chapter", "1", "Level", "5"), each run
  // as long as it goes; the classes do not overlap, so each run ends where the next begins.
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t at = 0;
  const auto run = [&](auto in) {
    const size_t from = at;
    while (at < text.size() && in(text[at])) ++at;
    return text.substr(from, at - from);
  };
  // "Chapter1Level5" splits into "Chapter", "1", "Level" and "5". A run may be empty, so "5" alone
  // is consumed by the first digit run and leaves no number.
  run(letter);
  run(digit);
  run(letter);
  const std::string_view number = run(digit);
  if (number.empty()) return std::nullopt;
  return ParseNumber(number);
}

void LevelSelect::StartLevel(int levelNo) {
  VGC::reviveCounter = 0;
  VGC::currentLevelNo = levelNo;
  // Cleared before the gate, so a refused start clears it too.
  const std::string mode = ToString(VGC::gameMode());
  engine::Prefs::SetInt(VGC::KEY_LEVELRETRYCOUNT + mode + "Level" + std::to_string(levelNo), 0);
  engine::Prefs::Save();
  // The allowance is inclusive: with a Grace_plays of 3, level 3 starts offline and level 4 needs
  // a connection.
  if (VGC::Grace_plays() < levelNo && !VGC::IsInternetAvailable()) {
    if (noInternetPopup) noInternetPopup->SetActive(true);
    return;
  }
  LevelDataManager::StartLevel(*this, levelNo, LevelComposer::LevelSelect);
}

void LevelSelect::StartLevel(const std::string& levelNo) {
  VGC::reviveCounter = 0;
  const std::optional<int> n = LevelNumberOf(levelNo);
  if (!n) {
    engine::Log::Warning(
        "StartLevel: '{}' names no level: its second run of digits is the level number", levelNo);
    return;
  }
  StartLevel(*n);
}

void LevelSelect::StartFreeDrive(int mode) {
  const auto freeDrive = LevelDataManager::FreeDriveModeOf(mode, "StartFreeDrive");
  // The mode is recorded only once the start was accepted; a refused one leaves the previous
  // value.
  if (freeDrive && LevelDataManager::StartFreeDrive(*this, *freeDrive, FreeDriveVariant::A)) {
    VGC::freeDrive_mode = mode;
  }
}

void LevelSelect::OpenGarageForRequiredCarLevel() { engine::SceneManager::LoadScene("Garage"); }

void LevelSelect::BackButton() { engine::SceneManager::LoadScene("ChapterLevelSelect"); }

void LevelSelect::SettingsBtn() {
  engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
}

void LevelSelect::LevelCarUnlockedPanelPopup() {
  // A level's text name, or its number alone.
  std::optional<int> n = LevelNumberOf(tempLevelNo);
  // A bare "5" has no second run of digits, so it is parsed whole here.
  if (!n) n = ParseNumber(tempLevelNo);
  if (!n) {
    engine::Log::Warning("LevelCarUnlockedPanelPopup: '{}' names no level", tempLevelNo);
    return;
  }
  // This path skips StartLevel(int), so neither the retry count nor the offline allowance is
  // touched here.
  LevelDataManager::StartLevel(*this, *n, LevelComposer::LevelSelect);
}

}  // namespace game
