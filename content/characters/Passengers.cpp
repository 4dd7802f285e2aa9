#include "content/characters/Passengers.h"

#include <cmath>

#include "content/characters/Figure.h"
#include "content/kit/Kit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/scene/Resources.h"
#include "game/level/characters/CharacterLooks.h"
#include "game/level/characters/CharacterStateBehaviours.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"

namespace content::characters {

namespace {

using engine::Vec3;

// A relaxed walk, in metres a second.
constexpr float kWalkSpeed = 1.4f;
// Stepping down and out of the door.
constexpr float kStepOutSpeed = 0.8f;
// Within this of the door point a passenger is in.
constexpr float kDoorReach = 0.3f;
// Where the queue turns towards the door.
constexpr float kCornerReach = 0.25f;
constexpr float kTurnDegreesPerSecond = 300.0f;
// The queue: this far apart, back along the car from the start point.
constexpr float kQueueGap = 0.8f;
constexpr int kPassengers = 4;

// On the walking state: a passenger steers for the start point beside the door, then turns and
// walks straight in, so a queue walks up along the car and turns in at the door one by one.
class DoorApproach : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
    atCorner_ = false;
  }

  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    const game::VehicleCharacterSettings* car = game::VehicleCharacterSettings::instance.get();
    if (!car) return;
    engine::Transform& t = animator.transform();
    const Vec3 here = t.position();
    const Vec3 corner = car->transform().TransformPoint(car->InitialPos());
    if (!atCorner_ && Flat(corner - here) < kCornerReach) atCorner_ = true;
    const Vec3 goal = atCorner_ ? car->DoorWorldPos() : corner;
    Vec3 to = goal - here;
    to.y = 0.0f;
    if (Flat(to) < 1e-3f) return;
    const float want = std::atan2(to.x, to.z) * engine::kRad2Deg;
    const Vec3 fwd = t.forward();
    const float now = std::atan2(fwd.x, fwd.z) * engine::kRad2Deg;
    const float most = kTurnDegreesPerSecond * engine::Time::deltaTime();
    t.rotation(
        engine::Quaternion::Euler(0.0f, engine::Mathf::MoveTowardsAngle(now, want, most), 0.0f));
  }

 private:
  static float Flat(const Vec3& v) { return std::hypot(v.x, v.z); }
  bool atCorner_ = false;
};

std::shared_ptr<const engine::AnimationClip> Clip(const char* name, float length, bool loop) {
  return std::make_shared<engine::AnimationClip>(name, length, loop);
}

std::shared_ptr<engine::AnimatorController> BuildController() {
  auto c = std::make_shared<engine::AnimatorController>("Passenger");
  c->AddTrigger("EnterCar");
  c->AddBool("Enter");
  c->AddBool("GetOut");
  c->AddFloat("Speed", 1.0f);
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");

  base.AddState("Idle", Clip("Idle", 2.0f, true));
  engine::AnimatorState& walk = base.AddState("Walk", Clip("Walk", 1.0f, true));
  walk.rootVelocity = Vec3(0.0f, 0.0f, kWalkSpeed);
  walk.speedParameter = "Speed";
  walk.AddBehaviour<game::RandomStateSpeed>();
  walk.AddBehaviour<game::CharacterEntryTrigger>(
      [](game::CharacterEntryTrigger& b) { b._doormaxdist = kDoorReach; });
  walk.AddBehaviour<DoorApproach>();
  base.AddState("GetIn", Clip("GetIn", 0.5f, false)).AddBehaviour<game::CharacterGettingIn>();
  base.AddState("Seated", Clip("Seated", 2.0f, true));
  engine::AnimatorState& out = base.AddState("GetOut", Clip("GetOut", 1.0f, false));
  out.rootVelocity = Vec3(0.0f, 0.0f, kStepOutSpeed);
  out.AddBehaviour<game::CharacterGettingOut>();
  engine::AnimatorState& away = base.AddState("WalkAway", Clip("Walk", 1.0f, true));
  away.rootVelocity = Vec3(0.0f, 0.0f, kWalkSpeed);
  away.AddBehaviour<game::CharacterInGameSmb>();

  base.AddTransition("Idle", "Walk").If("EnterCar");
  base.AddTransition("Walk", "GetIn").If("EnterCar");
  base.AddTransition("GetIn", "Seated").ExitTime(1.0f);
  // Out of the car from wherever a passenger is, hidden inside or waiting beside it.
  for (const char* from : {"Seated", "Idle", "Walk"})
    base.AddTransition(from, "GetOut").If("GetOut");
  base.AddTransition("GetOut", "WalkAway").ExitTime(1.0f);
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PassengerController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = BuildController();
  return controller;
}

engine::GameObject* PassengerGroup() {
  engine::GameObject* root = kit::Empty(kPassengerGroup, Vec3(0.0f));
  // Turned about, so that a drop-off's passengers, side by side along the group's forward,
  // stand in the door's width towards the back of the car.
  engine::GameObject* group = kit::Empty("Passengers", Vec3(0.0f), 180.0f, &root->transform());
  auto* settings = group->AddComponent<game::InGameCharacterSettings>();
  // In the group's frame +z runs back along the car and +x towards it from the right-hand side;
  // a little out of line, as people queue.
  const float sideways[kPassengers] = {-0.1f, 0.12f, -0.05f, 0.0f};
  for (int i = 0; i < kPassengers; ++i) {
    const int place = kPassengers - 1 - i;  // the first in the list waits at the back
    engine::GameObject* person =
        Figure("Passenger" + std::to_string(i + 1), Look(i), &group->transform());
    person->transform().localPosition(
        Vec3(sideways[i], 0.0f, kQueueGap * static_cast<float>(place)));
    // Facing the car.
    person->transform().localEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    settings->Characters.emplace_back(
        person->AddComponent<engine::Animator>(PassengerController()));
    person->AddComponent<game::CharacterToggleMesh>();
  }
  return root;
}

void RegisterPassengers() {
  engine::Resources::RegisterTemplate(kPassengerGroup, [] { return PassengerGroup(); });
}

}  // namespace content::characters
