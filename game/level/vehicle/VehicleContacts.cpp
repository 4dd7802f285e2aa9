// Contacts between cars: a bump loosens the other car's tyres and damps this car's tumble.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {
// Searching from the root lets a contact with a child part count as its whole car. Scenery and the
// car's own parts give null.
VehicleControl* OtherCar(const engine::Collision& collision, const VehicleControl* self) {
  engine::Transform* t = collision.transform();
  if (!t) return nullptr;
  auto* other = t->root().GetComponent<VehicleControl>();
  return other == self ? nullptr : other;
}
}  // namespace

void VehicleControl::OnCollisionEnter(const engine::Collision& collision) {
  if (VehicleControl* other = OtherCar(collision, this)) {
    // Impact speed becomes extra slip, capped at 10: a bump at 4 gives 4, one at 25 gives 10.
    // ReadSpeed wears it off by 0.1 a step.
    other->slip2 = std::min(engine::Vector3::Magnitude(collision.relativeVelocity), 10.0f);
    if (myRigidbody) {
      const engine::Vec3 w = myRigidbody->angularVelocity();
      myRigidbody->angularVelocity({-w.x / 2.0f, w.y / 2.0f, -w.z / 2.0f});
      engine::Vec3 v = myRigidbody->velocity();
      v.y /= 2.0f;
      myRigidbody->velocity(v);
    }
  }
  if (GameManager::gameManager) GameManager::gameManager->ignoredRule = false;
}

void VehicleControl::OnCollisionStay(const engine::Collision& collision) {
  // Held at 5 while touching, above the 2 at which ApplyTorqueAndSteer makes steering sluggish.
  if (VehicleControl* other = OtherCar(collision, this)) other->slip2 = 5.0f;
}

}  // namespace game
