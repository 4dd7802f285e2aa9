#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace game {

// The level intro panel: shows the intro text and the cached intro image of the level being
// played (entry currentLevelNumber - 1 of the intro list). Whenever the image is not known to be
// cached, its file is gone or does not decode, or the list has no such entry, the panel keeps its
// default image.
class LoadLevelIntroContent : public engine::Behaviour {
 public:
  static constexpr int kTextureSide = 250;

  // What the panel's text element shows.
  std::string IntroText;
  // What the panel's raw image shows; the content's default image until an intro image loads.
  std::shared_ptr<engine::Texture> Image;

  void Start() override { LoadImage(); }

  void LoadImage();
  void LoadText();
};

}  // namespace game
