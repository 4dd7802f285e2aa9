/*
 * Declares the minimap switch and the shared `instance` through which other code can reach it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// The minimap starts switched off; a button switches it on.
class MiniMapManager : public engine::Behaviour {
 public:
  inline static engine::Ref<MiniMapManager> instance;

  engine::Ref<engine::Behaviour> miniMap;
  engine::Ref<engine::GameObject> miniMapObject;
  engine::Ref<engine::GameObject> miniMapUIItems;

  void Awake() override;
  void EnableMiniMap();

 private:
  static void ResetStatics() { instance = {}; }
  // Empties `instance` at level scope; Awake fills it only when empty, so a leftover would keep
  // the next level's manager out.
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};
};

}  // namespace game
