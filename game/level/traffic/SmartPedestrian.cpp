/*
 * Steers walkers round their waypoints, hides them far from the player's car, and fills a scene's
 * slots with them. The controller puts each copy into a slot, beside the waypoint container that
 * SmartPedestrian::Start looks for among its siblings. In the walker, `timer` doubles as the
 * state: above zero it is waiting to be shown, at zero it follows its waypoints.
 */
#include "game/level/traffic/SmartPedestrian.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/WaypointCar.h"
#include "game/level/GameManager.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {
// The player's car, or null when there is none to measure against.
engine::Transform* PlayerCar() {
  GameManager* gm = GameManager::gameManager.get();
  if (!gm || !gm->myCar) return nullptr;
  return &gm->myCar->transform();
}
}  // namespace

void SmartPedestrian::Start() {
  if (engine::Transform* parent = transform().parent()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::Transform* sibling = parent->GetChild(i);
      if (sibling == &transform()) continue;
      // The loop does not stop at a match, so with several containers the last sibling wins.
      if (auto* c = sibling->gameObject().GetComponent<engine::WaypointContainer>()) {
        waypointsContainer = c;
      }
    }
  }
  if (!waypointsContainer) {
    engine::Log::Warning("SmartPedestrian on '{}' has no waypoint container beside it",
                         gameObject().name());
  }
  // A train leaves `anim` null, and Show skips it.
  if (!isTrain) anim = GetComponent<engine::Animator>();
  moveForward = GetComponent<MoveForward>();
}

// Switches the children rather than the walker's own object, and leaves this component enabled,
// because Update has to go on counting the timer while the figure is off.
void SmartPedestrian::Show(bool on) {
  if (moveForward) moveForward->enabled(on);
  if (anim) anim->enabled(on);
  engine::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(on);
}

void SmartPedestrian::Update() {
  engine::Transform* car = PlayerCar();
  // A level without a car yet leaves the walker as it is. With no game manager at all, near()
  // answers true and the walker stays shown.
  if (GameManager::gameManager && !car) return;
  const auto near = [&] {
    return !car ||
           engine::Vector3::Distance(car->position(), transform().position()) <= kShowDistance;
  };

  if (timer > 0.0f) {
    timer -= engine::Time::deltaTime();
    if (timer <= 0.0f) {
      timer = 0.0f;
      if (near()) {
        Show(true);
      } else {
        timer = kShowDelay;
      }
    }
  } else if (waypointsContainer) {
    const std::vector<engine::Transform*> points = waypointsContainer->Waypoints();
    const int count = static_cast<int>(points.size());
    if (count > 0) {
      // The index is a public field and the list is fetched anew, so it is checked before use.
      if (currentWaypoint < 0 || currentWaypoint >= count) currentWaypoint = 0;
      if (engine::Vector3::Distance(points[currentWaypoint]->position(), transform().position()) <=
          kReachDistance) {
        // Wraps round: with 5 points, 4 is followed by 0. The heading is set only at this moment,
        // so between two points the walker keeps its line.
        currentWaypoint = (currentWaypoint + 1) % count;
        transform().LookAt(points[currentWaypoint]->position());
      }
    }
  }

  // Runs each frame, so the timer is put back to a full second as long as the car is beyond 100
  // units. The countdown gets to its end only after the car has stayed within range for that
  // second.
  if (!near() && !isTrain) {
    Show(false);
    timer = kShowDelay;
  }
}

void SmartPedestrianController::Start() {
  if (!pedestrianParent) {
    engine::Log::Warning("SmartPedestrianController on '{}' has no pedestrian parent",
                         gameObject().name());
    return;
  }
  if (pedestrianTemplates.empty()) {
    engine::Log::Warning("SmartPedestrianController on '{}' has no pedestrian templates",
                         gameObject().name());
    return;
  }
  engine::Transform& parent = pedestrianParent->transform();
  const int slots = parent.childCount();
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = parent.GetChild(i);
    // The index can be set from outside, so it is brought into range before it picks a template.
    if (_pedIndex < 0 || _pedIndex >= static_cast<int>(pedestrianTemplates.size())) _pedIndex = 0;
    const engine::Template tpl = engine::Resources::LoadTemplate(pedestrianTemplates[_pedIndex]);
    if (!tpl) {
      engine::Log::Warning("SmartPedestrianController on '{}': no pedestrian template '{}'",
                           gameObject().name(), pedestrianTemplates[_pedIndex]);
    }
    // Moves on even when a template failed to load, so one bad path costs only its own turns.
    // Three templates over five slots give 0, 1, 2, 0, 1.
    _pedIndex = (_pedIndex + 1) % static_cast<int>(pedestrianTemplates.size());
    engine::GameObject* copy = tpl ? engine::Instantiate(tpl, slot) : nullptr;
    if (copy) {
      for (int c = 0; c < slot->childCount(); ++c) {
        engine::Transform* child = slot->GetChild(c);
        // The copy is itself a child of the slot by now and is passed over in the search for the
        // container whose first point gives its starting place.
        if (child == &copy->transform()) continue;
        auto* container = child->gameObject().GetComponent<engine::WaypointContainer>();
        if (!container) continue;
        const std::vector<engine::Transform*> points = container->Waypoints();
        if (!points.empty()) copy->transform().position(points.front()->position());
      }
    }
    // A slot is listed even if it got no walker.
    pedestrians.emplace_back(&slot->gameObject());
  }
  UpdatePedestrians();
}

// Only switches slots on; one farther away than the limit keeps the state it has.
void SmartPedestrianController::UpdatePedestrians() {
  engine::Transform* car = PlayerCar();
  if (car) {
    for (const engine::Ref<engine::GameObject>& slot : pedestrians) {
      if (!slot) continue;
      if (engine::Vector3::Distance(slot->transform().position(), car->position()) <=
          kActiveDistance) {
        slot->SetActive(true);
      }
    }
  }
  lastUpdatePos = car ? car->position() : engine::Vec3(0.0f);
}

}  // namespace game
