#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The instructor choice: one tick per instructor, in the order Katie, Owen, Beckie, Lucas. Until
// the first choice the continue button takes no tap and its words are dimmed.
class SelectInstructor : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Chosen_CharacterTick;
  engine::Ref<engine::Button> ContinueCharacterSelection;
  engine::Ref<engine::Text> ContinueBtnText;

  void Start() override;

  // 0 Katie, 1 Owen, 2 Beckie, 3 Lucas.
  void SelectCharacter(int TickNo);
  // Ticks the stored instructor; none for a name that is not one of them.
  void UpdateCharacterInfo();

  static const char* const kInstructors[4];
};

}  // namespace game
