#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "game/menus/backkey/BackKeyRules.h"

namespace game {

// The device back key (Escape) for every scene, one per application (the first copy survives
// scene loads). Each frame the key goes down it reads the open screens (BackKeyScreens, the
// overlay flags of VornGameConstants, the active scene) and does what the first matching rule
// of DecideBackKey says. Screens that handle the key themselves (the title, the pause overlay,
// the results screen, a running level) still do.
class VornBackButtonHelper : public engine::Behaviour {
 public:
  inline static engine::Ref<VornBackButtonHelper> instance;

  void Awake() override;
  void Update() override;

  // The open screens as the rules see them.
  static BackKeyView Look();
  // Does what the decision says; `view` is the one it was made on.
  static void Apply(const BackKeyDecision& decision, const BackKeyView& view);

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
