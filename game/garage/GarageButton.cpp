/*
 * Opens the "Garage" scene from another screen and records where the player came from in the
 * VornGameConstants flags. Start wires the click, shows the blip and keeps it current whenever the
 * coin balance changes, and may put a random car picture on the button.
 */
#include "game/garage/GarageButton.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/garage/BaseGarage.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

using VGC = VornGameConstants;

void GarageButton::Start() {
  BaseGarage::garageSource = SourceForGA;
  if (!_garageButton) _garageButton = GetComponent<engine::Button>();
  // The subscription below only reports later changes, so the first state is set directly.
  ShowBlip();
  ScoreManager::OnCoinBalanceUpdate.Subscribe(this, [this] { ShowBlip(); });
  if (GarageFrom != GameStates::GAME_PAUSE && _garageButton) {
    _garageButton->onClick().Subscribe(this, [this] { OpenGarage(); });
  }
  // The check for an empty list ensures there is a picture to index.
  if (!isFromChapterSelect && vehicleImage && buttonSprites &&
      !buttonSprites->vehicleSprites.empty()) {
    const int n = static_cast<int>(buttonSprites->vehicleSprites.size());
    vehicleImage->sprite(buttonSprites->vehicleSprites[engine::Random::Range(0, n)]);
  }
}

void GarageButton::ShowBlip() {
  if (Blip) Blip->SetActive(VGC::CarUnlockBlip());
}

void GarageButton::OpenGarage() {
  // All four flags are written on every opening, so an origin left from an earlier visit is
  // cleared; GAME_PAUSE and OTHER leave all four false.
  VGC::GarageFromChapterSelect = GarageFrom == GameStates::CHAPTER_SELECT;
  VGC::GarageFromLevelSelect = GarageFrom == GameStates::LEVEL_SELECT;
  VGC::GarageFromStore = GarageFrom == GameStates::STORE;
  VGC::GarageFromLevelEnd = GarageFrom == GameStates::GAME_END;
  if (!engine::SceneManager::Exists("Garage")) {
    engine::Log::Warning("GarageButton: no \"Garage\" scene to open");
    return;
  }
  engine::SceneManager::LoadScene("Garage");
}

std::shared_ptr<engine::Sprite> GarageButton::GetSpriteFromResources(
    const std::string& name) const {
  auto texture = engine::Resources::Load<engine::Texture>(name);
  // A missing texture gives null, so callers have to check the result.
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture);
}

}  // namespace game
