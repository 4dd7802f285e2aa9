/*
 * Records the start time and interval on Start, and shows the pop-up on request, logging a warning
 * when none is assigned.
 */
#include "game/services/AdBreakSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void AdBreakSystem::Start() {
  intervalStartTime = engine::Time::time();
  interval = AdInterval;
}

void AdBreakSystem::ShowAdbreakPopUp() {
  if (!AdBreakPopup) {
    engine::Log::Warning("AdBreakSystem: no ad-break pop-up to show");
    return;
  }
  AdBreakPopup->SetActive(true);
}

}  // namespace game
