/*
 * Lets the player choose the left-hand or right-hand layout: each choice is stored and marked on
 * the buttons, and OnContinue closes the chooser.
 */
#include "game/menus/settings/ControlSelect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/level/GameManager.h"
#include "game/menus/settings/OverlayLinks.h"

namespace game {

void ControlSelect::Start() {
  if (overlay::LeftHandStored()) {
    overlay::MarkChosen(LHC.get(), {RHC.get()});
  } else {
    overlay::MarkChosen(RHC.get(), {LHC.get()});
  }
  GameManager* gm = overlay::Level();
  if (gm && gm->audioSource) gm->audioSource->enabled(true);
}

void ControlSelect::SelectLHC() {
  overlay::StoreHand(true);
  overlay::MarkChosen(LHC.get(), {RHC.get()});
}

void ControlSelect::SelectRHC() {
  overlay::StoreHand(false);
  overlay::MarkChosen(RHC.get(), {LHC.get()});
}

void ControlSelect::OnContinue() {
  // Sets game time back to normal speed, so a level held at time scale 0 runs on.
  engine::Time::timeScale(1.0f);
  gameObject().SetActive(false);
}

}  // namespace game
