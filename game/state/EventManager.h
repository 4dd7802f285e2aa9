#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// Holder of the application-wide events, one per application: the first instance survives
// scene loads and becomes `instance`, a later one destroys its own object. The events exist
// once for the whole run; no instance replaces them, so listeners added in earlier scenes keep
// hearing them.
class EventManager : public engine::Behaviour {
 public:
  inline static engine::Ref<EventManager> instance;
  // Show (true) or hide (false) the no-internet pop-up with this message.
  inline static engine::Event<bool, std::string> NoInternetEvent;
  // Listened to by the hub's free-drive tile.
  inline static engine::Event<> VideoForFDUnlockEvent;

  void Awake() override;

  // Handle cleared and every listener dropped (a fresh run).
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
