#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The screen a garage button sits on; it tells the garage where DRIVE and Back lead.
enum class GameStates {
  OTHER = 0,
  CHAPTER_SELECT = 1,
  LEVEL_SELECT = 2,
  STORE = 3,
  GAME_PAUSE = 6,
  GAME_END = 9,
};

// The car pictures a garage button picks from.
struct GarageButtonSprites {
  std::vector<std::shared_ptr<engine::Sprite>> vehicleSprites;
};

// A garage button on another screen: marks the origin and opens the garage alone. On the pause
// overlay the overlay's own confirmation opens it, so the button only shows its marker there.
class GarageButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> _garageButton;
  engine::Ref<engine::GameObject> Blip;
  GameStates GarageFrom = GameStates::OTHER;
  std::string SourceForGA;
  std::shared_ptr<GarageButtonSprites> buttonSprites;
  engine::Ref<engine::Image> vehicleImage;
  bool isFromChapterSelect = false;

  void Start() override;

  void OpenGarage();
  std::shared_ptr<engine::Sprite> GetSpriteFromResources(const std::string& name) const;

 private:
  void ShowBlip();
};

}  // namespace game
