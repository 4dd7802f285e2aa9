/*
 * Ties a lock overlay to its chapter, sends taps to the unlock pop-up and hides the overlay once
 * ScoreManager reports the chapter unlocked. Start works out the chapter before its first check,
 * since RemoveTrigger depends on `mode`.
 */
#include "game/menus/hub/ChapterLockedTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/state/ScoreManager.h"

namespace game {

void ChapterLockedTrigger::Start() {
  listening_ = chapterLockedTriggerRemoveEvent.Subscribe(this, [this] { RemoveTrigger(); });
  const engine::Transform* page = transform().parent();
  // The third page has index 2 and so gets GameMode 2. An index beyond the enum leaves `mode` as
  // it was.
  const int index = page ? page->GetSiblingIndex() : 0;
  if (index >= 0 && index < static_cast<int>(EnumNames<GameMode>::Names().size())) {
    mode = static_cast<GameMode>(index);
  } else {
    engine::Log::Warning("Lock overlay '{}': page {} is no chapter", gameObject().name(), index);
  }
  if (!myButton) myButton = GetComponent<engine::Button>();
  if (myButton) myButton->onClick().Subscribe(this, [this] { CheckChapterStatus(); });
  // Last: hiding the overlay stops its listening.
  RemoveTrigger();
}

void ChapterLockedTrigger::OnDisable() {
  chapterLockedTriggerRemoveEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void ChapterLockedTrigger::CheckChapterStatus() {
  ChapterUnlockPopup* popup = ChapterUnlockPopup::Instance();
  if (!popup) {
    engine::Log::Warning("Lock overlay '{}': no unlock pop-up in the scene", gameObject().name());
    return;
  }
  // Set before the check, so the pop-up knows which kind of page is asking.
  popup->isFreeDrive = isFreeDrive;
  popup->isCurrentChapterUnlocked();
}

void ChapterLockedTrigger::RemoveTrigger() {
  // Runs for every overlay on each event, so a still locked chapter must stay untouched.
  if (ScoreManager::IsChapterUnlocked(mode)) gameObject().SetActive(false);
}

}  // namespace game
