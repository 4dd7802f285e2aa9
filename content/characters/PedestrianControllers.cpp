/*
 * Builds the state graphs for two kinds of pedestrian and the physics body a scripted walker
 * carries. Each controller function allocates a new graph on every call: parameters first, then
 * the layer and its states, then the transitions that name them. The graphs only choose clips from
 * parameter values and set no root velocity, so something else has to move the object and feed the
 * parameters.
 */
#include "content/characters/PedestrianControllers.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/traffic/CrossingPedestrian.h"

namespace content::characters {

namespace {
constexpr float kWalkStart = 0.1f;
// Degrees per second that start a turn on the spot, and degrees of a planted turn.
constexpr float kSpotTurn = 40.0f;
constexpr float kPlantTurn = 35.0f;
// The blend given to every transition of both controllers.
constexpr float kBlend = 0.2f;
}  // namespace

std::shared_ptr<const engine::AnimatorController> LocomotionController() {
  using engine::AnimationClip;
  auto c = std::make_shared<engine::AnimatorController>("Locomotion");
  c->AddFloat("Speed");
  c->AddFloat("AngularSpeed");
  c->AddFloat("Direction");
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  const auto state = [&](const char* name, float seconds, bool loop) {
    engine::AnimatorState& s =
        base.AddState(name, std::make_shared<AnimationClip>(name, seconds, loop));
    // The path is set by hand because the layer is called "Base Layer", while the states are known
    // as "Locomotion.Idle" and so on. Transitions below still use the short names.
    s.fullPath = std::string("Locomotion.") + name;
  };
  state("Idle", 2.0f, true);
  state("WalkRun", 1.0f, true);
  state("TurnOnSpot", 0.8f, false);
  state("PlantNTurnLeft", 0.7f, false);
  state("PlantNTurnRight", 0.7f, false);
  base.defaultState = "Idle";

  // Start and stop share one threshold, so changing kWalkStart moves both.
  base.AddTransition("Idle", "WalkRun").Greater("Speed", kWalkStart).Duration(kBlend);
  base.AddTransition("WalkRun", "Idle").Less("Speed", kWalkStart).Duration(kBlend);
  // Two transitions because the turn rate is signed: 50 and -50 degrees per second both start the
  // turn, 30 does not.
  base.AddTransition("Idle", "TurnOnSpot").Greater("AngularSpeed", kSpotTurn).Duration(kBlend);
  base.AddTransition("Idle", "TurnOnSpot").Less("AngularSpeed", -kSpotTurn).Duration(kBlend);
  // Turn clips don't loop and are left at their end, whatever the parameters say by then.
  base.AddTransition("TurnOnSpot", "Idle").ExitTime(1.0f).Duration(kBlend);
  base.AddTransition("WalkRun", "PlantNTurnLeft").Less("Direction", -kPlantTurn).Duration(kBlend);
  base.AddTransition("WalkRun", "PlantNTurnRight")
      .Greater("Direction", kPlantTurn)
      .Duration(kBlend);
  base.AddTransition("PlantNTurnLeft", "WalkRun").ExitTime(1.0f).Duration(kBlend);
  base.AddTransition("PlantNTurnRight", "WalkRun").ExitTime(1.0f).Duration(kBlend);
  return c;
}

std::shared_ptr<const engine::AnimatorController> CrossingPedestrianController() {
  using engine::AnimationClip;
  auto c = std::make_shared<engine::AnimatorController>("CrossingPedestrian");
  c->AddBool("walking");
  engine::AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  // The state takes the id that game::MoveForward defines for standing, so the two must stay tied
  // to the same constant.
  base.AddState("Stand", std::make_shared<AnimationClip>("Stand", 2.0f, true)).id =
      game::MoveForward::kStandingState;
  base.AddState("Walk", std::make_shared<AnimationClip>("Walk", 1.0f, true));
  base.AddTransition("Stand", "Walk").If("walking").Duration(kBlend);
  base.AddTransition("Walk", "Stand").IfNot("walking").Duration(kBlend);
  return c;
}

void KinematicWalkerBody(engine::GameObject& walker) {
  auto* body = walker.AddComponent<engine::Rigidbody>();
  body->isKinematic(true);
  body->useGravity(false);
  auto* capsule = walker.AddComponent<engine::CapsuleCollider>();
  capsule->radius(0.3f);
  capsule->height(1.8f);
  // Half the height, which puts the capsule's foot at the walker's origin.
  capsule->center({0.0f, 0.9f, 0.0f});
}

}  // namespace content::characters
