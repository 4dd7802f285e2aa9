#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunState.h"

namespace engine {
class Collider;
}

namespace game {

// One of the two overlapping trigger volumes at a tunnel mouth: the outer one (`isEnter`) and
// the inner one. Driving in through both puts the camera on the car's roof; driving out through
// both gives back the view kept in tempCamPosition; backing out of the outer one undoes its
// switch. Only colliders tagged "Car" count. While the roof view is forced the HUD's view
// buttons do nothing.
class TunnelCameraPosChanger : public engine::Behaviour {
 public:
  bool isEnter = false;

  // Shared by every tunnel mouth; each clears them when it starts.
  inline static bool enterTriggered = false;
  inline static bool exitTriggered = false;
  inline static bool isInsideTunnel = false;
  static void ResetStatics() { enterTriggered = exitTriggered = isInsideTunnel = false; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ToggleToRooftopView();
  void ToggleToExistingView();
};

}  // namespace game
