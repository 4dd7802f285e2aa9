#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// An older level button, named by its level number n. The int "Level" + n tells its state:
// 0 locked (level 1 is open all the same), 1 open and not played, 2 to 4 played with one to
// three stars. An open level not yet played bobs with the clip "pingpong"; a click loads the
// "Loading" overlay.
class SelectLevelButtons : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> lockImage;
  std::vector<engine::Ref<engine::GameObject>> stars;  // one, two, three
  engine::Ref<engine::Animation> anim;

  void Start() override;
  void OnClick();
};

}  // namespace game
