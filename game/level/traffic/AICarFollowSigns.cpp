#include "game/level/traffic/AICarFollowSigns.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficCar.h"

namespace game {

namespace {
// The car's sensor sits at root / "Model" / "Sensors" / sensor.
constexpr int kSensorDepth = 3;
}  // namespace

void AICarFollowSigns::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(kSensorTag)) return;
  engine::Transform* car = &other.transform();
  for (int i = 0; i < kSensorDepth && car; ++i) car = car->parent();
  if (!car) {
    engine::Log::Warning("AICarFollowSigns on '{}': sensor '{}' is not {} levels below a car",
                         gameObject().name(), other.gameObject().name(), kSensorDepth);
    return;
  }
  body = car->gameObject().GetComponent<engine::Rigidbody>();
  // Only the car that came in stops; one that entered before has driven on.
  myCar = car->gameObject().GetComponent<engine::TrafficCar>();
  StopCar = true;
  if (myCar) myCar->Stop();
}

}  // namespace game
