#include "game/level/rules/TrainTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/traffic/TrafficCar.h"

namespace game {

void Train_Trigger::Start() { ShowStoppers(false); }

void Train_Trigger::ShowStoppers(bool shown) {
  for (const engine::Ref<engine::GameObject>& stopper : stoppers) {
    if (stopper) stopper->SetActive(shown);
  }
}

void Train_Trigger::OnTriggerEnter(engine::Collider& other) {
  // One entry per pass of the car, however many of its colliders come in.
  if (!road_rule::IsCar(other) || !car_.Enter(other)) return;
  int trains = 0;
  for (const engine::Ref<engine::Animator>& train : allTrainAnimators) {
    if (!train) continue;
    train->enabled(true);
    ++trains;
  }
  if (trains == 0) {
    engine::Log::Warning("Train_Trigger on '{}' has no train to start", gameObject().name());
  }
  ShowStoppers(true);
  Invoke("StopperOff", kReleaseSeconds, [this] { StopperOff(); });
}

void Train_Trigger::OnTriggerExit(engine::Collider& other) {
  if (road_rule::IsCar(other)) car_.Exit(other);
}

void Train_Trigger::StopperOff() {
  // Hidden first, so that no car reads the stoppers as still holding it.
  ShowStoppers(false);
  for (engine::TrafficCar* car : engine::TrafficCar::All()) car->stopFlag(false);
}

}  // namespace game
