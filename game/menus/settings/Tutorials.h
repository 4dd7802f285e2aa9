#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The paged how-to-play screens: one page shown at a time; the next button takes no tap on the
// last page, nor the previous one on the first.
class Tutorials : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> tutorialPages;
  engine::Ref<engine::Button> prevButton, nextButton;
  int counter = 0;

  void ShowNextTutorial();
  void ShowPrevTutorial();

 private:
  void ShowPage();
};

}  // namespace game
