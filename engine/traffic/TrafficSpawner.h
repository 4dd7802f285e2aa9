#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class TrafficCar;
class TrafficPedestrian;
class Transform;

// Keeps the traffic alive round a focus (the player's car): it spawns cars on road lanes and
// pedestrians on walkways of the loaded lane networks within `maxDistance` of the focus, and
// takes back every agent that is more than `maxDistance` + `removeMargin` away, so that agents
// do not flicker at the edge. Distances are measured on the ground plane, so a camera high
// above the car sees the same traffic. Agents come from fixed pools made when the spawner starts
// (one instance per slot, from the templates in turn, kept inactive while unused): nothing is
// allocated per frame afterwards, and the same inputs give the same traffic.
//
// Spawned agents are children of the spawner's object, so moving that object into a scene of
// its own moves the whole traffic. A car comes in rolling at its lane's speed, at least
// `carSpacing` from every other car; a pedestrian at least `pedestrianSpacing` from every other
// pedestrian. A few agents come in each physics step, so a fresh spawner fills up within a
// fraction of a second.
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
  float carSpacing = 15.0f;
  float pedestrianSpacing = 3.0f;
  // Seed of the spawner's own random source.
  unsigned seed = 1;

  float maxDistance() const { return maxDistance_; }
  // Above 0 and finite; anything else is refused with a warning.
  void maxDistance(float value);

  int activeCars() const;
  int activePedestrians() const;

  // The pooled agents, spawned or not, in pool order.
  std::vector<TrafficCar*> CarPool() const;
  std::vector<TrafficPedestrian*> PedestrianPool() const;

  void Start() override;
  void FixedUpdate() override;

 private:
  struct Slot {
    Ref<GameObject> object;
    Ref<TrafficCar> car;
    Ref<TrafficPedestrian> pedestrian;
    bool active = false;
  };
  void MakePool(const std::vector<std::string>& templates, int count, bool cars,
                std::vector<Slot>& pool);
  bool FocusPosition(Vec3& out);
  // Takes back the agents that went too far (or went); returns how many are out.
  int Retire(std::vector<Slot>& pool, const Vec3& focus);
  void Fill(std::vector<Slot>& pool, int& active, bool cars, const Vec3& focus);
  float Uniform();  // [0, 1)

  float maxDistance_ = 180.0f;
  std::vector<Slot> cars_, pedestrians_;
  int activeCars_ = 0, activePedestrians_ = 0;
  size_t carCursor_ = 0, pedestrianCursor_ = 0;
  unsigned random_ = 1;
  Ref<Transform> camera_;
  float nextCameraLook_ = 0.0f;
};

}  // namespace engine
