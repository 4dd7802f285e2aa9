#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// Keeps the traffic alive round a focus (the player's car): it spawns cars on road lanes and
// pedestrians on walkways of the loaded lane networks within `maxDistance` of the focus, and
// takes back every agent that is more than `maxDistance` + `removeMargin` away, so that agents
// do not flicker at the edge. Agents come from fixed pools made when the spawner starts (one
// instance per slot, from the templates in turn, kept inactive while unused): nothing is
// allocated per frame afterwards, and the same inputs give the same traffic.
//
// Spawned agents are children of the spawner's object, so moving that object into a scene of
// its own moves the whole traffic.
class TrafficSpawner : public Behaviour {
 public:
  // Resource paths of the agent templates (objects with a rigid body, a TrafficCar or a
  // TrafficPedestrian on the root); set in the scene before the spawner starts.
  std::vector<std::string> carTemplates;
  std::vector<std::string> pedestrianTemplates;
  int maxCars = 40;
  int maxPedestrians = 30;
  // The object the traffic gathers round; without one, the main camera's.
  Ref<Transform> focus;
  // Agents never appear nearer than this to the focus, so none pops up in front of the player.
  float minSpawnDistance = 25.0f;
  float removeMargin = 10.0f;
  // Seed of the spawner's own random source.
  unsigned seed = 1;

  float maxDistance() const { return maxDistance_; }
  // Above 0 and finite; anything else is refused with a warning.
  void maxDistance(float value);

  int activeCars() const;
  int activePedestrians() const;

  void Start() override;
  void FixedUpdate() override;

 private:
  float maxDistance_ = 180.0f;
};

}  // namespace engine
