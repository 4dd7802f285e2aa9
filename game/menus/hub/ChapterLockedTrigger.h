#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/ui/Button.h"
#include "game/state/GameEnums.h"

namespace game {

// The lock overlay of a chapter page (or of the free-drive page): shown while the page's
// chapter is locked, it opens the chapter-unlock pop-up on a tap and goes as soon as the
// chapter is unlocked. Its chapter is its parent's place among the pages.
class ChapterLockedTrigger : public engine::Behaviour {
 public:
  // Raised when a chapter is unlocked: every overlay of an unlocked chapter hides.
  inline static engine::Event<> chapterLockedTriggerRemoveEvent;

  engine::Ref<engine::Button> myButton;
  GameMode mode = GameMode::Chapter1;
  bool isFreeDrive = false;

  void Start() override;
  void OnDisable() override;

  void CheckChapterStatus();
  void RemoveTrigger();

  static void ResetStatics() { chapterLockedTriggerRemoveEvent.Clear(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  int listening_ = 0;
};

}  // namespace game
