/*
 * Gives the widget a random car picture and a white pressed tint, and adds a badge while
 * GameConstants reports a new car. Start does the one-time setup and ends with the same badge
 * check that OnEnable runs. SpawnerBlip is shared by both calls: once it is set, a further check
 * creates no second badge.
 */
#include "game/garage/GarageButtons.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GameConstants.h"

namespace game {

void GarageButtons::Start() {
  if (carImage) {
    // Range leaves out its upper bound here, so the draw is 1 to 5. A texture that fails to load
    // leaves the image's sprite as it was.
    const std::string name = std::to_string(engine::Random::Range(1, 6));
    if (auto texture = engine::Resources::Load<engine::Texture>(name)) {
      carImage->sprite(engine::Sprite::Create(texture));
    }
  }
  if (auto* button = GetComponent<engine::Button>()) {
    engine::ColorBlock block = button->colors();
    block.pressedColor = engine::Color::White();
    button->colors(block);
    // The parent button takes the whole block, not just the pressed colour.
    if (engine::Transform* parent = transform().parent()) {
      if (auto* up = parent->gameObject().GetComponent<engine::Button>()) up->colors(block);
    }
  }
  Badge();
}

void GarageButtons::OnEnable() { Badge(); }

void GarageButtons::Badge() {
  if (GameConstants::ShowNewxCarBlip()) {
    if (SpawnerBlip) return;
    engine::GameObject* blip = engine::GameObject::Create("SpawnerBlip", &transform());
    auto* rect = blip->AddComponent<engine::RectTransform>();
    rect->anchoredPosition({-192.0f, 36.0f});
    blip->transform().localScale({0.4125f, 0.4125f, 0.0f});
    if (!NewCarSprite) NewCarSprite = engine::Resources::Load<engine::Texture>("exclamationMark");
    blip->AddComponent<engine::RawImage>()->texture(NewCarSprite);
    SpawnerBlip = blip;
  } else if (SpawnerBlip) {
    SpawnerBlip->SetActive(false);
  }
}

}  // namespace game
