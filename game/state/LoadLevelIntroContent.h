#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

// The level intro panel: shows the intro text and the cached intro image of the level being
// played (entry currentLevelNumber - 1 of the intro list). Whenever the image is not known to be
// cached, its file is gone or does not decode, or the list has no such entry, the panel keeps its
// default image.
class LoadLevelIntroContent : public engine::Behaviour {
 public:
  static constexpr int kTextureSide = 250;

  // The panel's elements, set by its content; either may be absent.
  engine::Ref<engine::Text> IntroText;
  // Shows the content's default image until an intro image loads.
  engine::Ref<engine::RawImage> Image;

  void Start() override { LoadImage(); }

  void LoadImage();
  void LoadText();
};

}  // namespace game
