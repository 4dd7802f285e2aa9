/*
 * Uses the stored value 1 under the key's number as the record of a pickup: Start removes the
 * object if it is there, and the trigger writes it.
 */
#include "game/level/props/Key.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "game/level/rules/RoadRule.h"

namespace game {

void Key::Start() {
  if (engine::Prefs::GetInt(StoreKey(myNumber)) == 1) engine::Destroy(&gameObject());
}

void Key::Update() { transform().Rotate(engine::Vector3::up, speed * engine::Time::deltaTime()); }

void Key::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  engine::Log::Info("collision");
  // Stored and saved before the object goes, so the pickup outlasts it.
  engine::Prefs::SetInt(StoreKey(myNumber), 1);
  engine::Prefs::Save();
  engine::Destroy(&gameObject());
}

}  // namespace game
