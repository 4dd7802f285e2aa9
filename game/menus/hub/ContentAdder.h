#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace game {

// Fills a bar with one copy of `content` per chapter, in chapter order, ahead of the children
// the scene already holds (so a free-drive tab placed in the scene comes ninth). With `setText`
// each copy's text shows its chapter's name.
class ContentAdder : public engine::Behaviour {
 public:
  engine::Template content;
  bool setText = false;

  void Start() override;
};

}  // namespace game
