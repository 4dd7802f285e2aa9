/*
 * Finds the image in Awake, so Start can draw a sprite for it; with an empty list the image keeps
 * the sprite it had.
 */
#include "game/level/props/SetRandomImages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace game {

void SetRandomImages::Awake() { _imageToChange = gameObject().GetComponent<engine::Image>(); }

void SetRandomImages::Start() {
  if (_imageList.empty() || !_imageToChange) return;
  const int i = engine::Random::Range(0, static_cast<int>(_imageList.size()));
  _imageToChange->sprite(_imageList[static_cast<size_t>(i)]);
}

}  // namespace game
