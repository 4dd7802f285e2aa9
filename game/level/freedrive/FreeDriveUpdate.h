#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The free-drive lock panel's checker: it logs the last level unlocked when it starts and
// whenever it is enabled; the panel's texts stay as the scene sets them.
class FreeDriveUpdate : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> coinValue;
  engine::Ref<engine::GameObject> LockPanel;

  void Start() override;
  void OnEnable() override;
  void UpdateLockPatch() {}

 private:
  void LogLastLevel();
};

}  // namespace game
