#include "content/scenes/MultiCarLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/GameManager.h"
#include "game/level/guidance/TimeTrail.h"

namespace content::level {

namespace {

// As high above the ground as the level controller raises the car it spawns, so that each car
// stands on fully extended wheels.
constexpr float kRaise = 0.45f;

}  // namespace

game::TimeTrail* Cars(game::GameManager& level, const std::vector<CarDef>& cars) {
  level.multiParkingLevel = true;
  // The controller fills the lives at its start, before the cars set them.
  level.maxDamage = game::TimeTrail::kLives;
  engine::GameObject* container = engine::GameObject::Find("AllCarsContainer");
  engine::Transform* parent = container ? &container->transform() : nullptr;

  auto* trail = engine::GameObject::Create("TimeTrail")->AddComponent<game::TimeTrail>();
  for (const CarDef& def : cars) {
    engine::Template t = engine::Resources::LoadTemplate(def.name);
    if (!t) {
      engine::Log::Warning("Multi-car level: no car template '{}'", def.name);
      continue;
    }
    engine::GameObject* car =
        engine::Instantiate(t, def.pos + engine::Vec3(0.0f, kRaise, 0.0f),
                            engine::Quaternion::Euler(0.0f, def.yaw, 0.0f), parent);
    if (car) trail->cars.push_back(car);
  }
  return trail;
}

}  // namespace content::level
