/*
 * Stores the chosen instructor by name and keeps the ticks, the level's HUD and the continue
 * button in step with it. Start restores an earlier choice or locks the continue button, and
 * SelectCharacter unlocks it.
 */
#include "game/menus/settings/SelectInstructor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/hud/UIManager.h"
#include "game/menus/settings/OverlayLinks.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

constexpr char kKey[] = "CurrentlyChosenCharacter";
const engine::Color kContinueInk(0.96f, 0.85f, 0.0f, 1.0f);

}  // namespace

const char* const SelectInstructor::kInstructors[4] = {"Katie", "Owen", "Beckie", "Lucas"};

void SelectInstructor::Start() {
  // The presence of the key, not its value, tells whether a choice was ever stored. If so, the
  // continue button is left as the scene has it.
  if (engine::Prefs::HasKey(kKey)) {
    UpdateCharacterInfo();
    return;
  }
  if (ContinueCharacterSelection) ContinueCharacterSelection->interactable(false);
  // The same ink at a quarter of its opacity; SelectCharacter puts the full one back.
  if (ContinueBtnText)
    ContinueBtnText->color(engine::Color(kContinueInk.r, kContinueInk.g, kContinueInk.b, 0.25f));
}

void SelectInstructor::UpdateCharacterInfo() {
  const std::string chosen = VornGameConstants::CurrentlyChosenCharacter();
  for (size_t i = 0; i < Chosen_CharacterTick.size(); ++i) {
    // The bound comes first, so a fifth tick is switched off without reading past the four names.
    const bool tick = i < 4 && chosen == kInstructors[i];
    if (Chosen_CharacterTick[i]) Chosen_CharacterTick[i]->SetActive(tick);
  }
}

void SelectInstructor::SelectCharacter(int TickNo) {
  // The number indexes the names below, so it is checked before anything is stored.
  if (TickNo < 0 || TickNo > 3) {
    engine::Log::Warning("SelectInstructor: no instructor {}; the choice stays", TickNo);
    return;
  }
  VornGameConstants::CurrentlyChosenCharacter(kInstructors[TickNo]);
  for (size_t i = 0; i < Chosen_CharacterTick.size(); ++i) {
    if (Chosen_CharacterTick[i]) Chosen_CharacterTick[i]->SetActive(static_cast<int>(i) == TickNo);
  }
  if (UIManager* hud = overlay::LevelHud()) hud->UpdateCharacter();
  if (ContinueCharacterSelection) ContinueCharacterSelection->interactable(true);
  if (ContinueBtnText) ContinueBtnText->color(kContinueInk);
}

}  // namespace game
