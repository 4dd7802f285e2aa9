/*
 * Recycles a fixed set of pooled cars and walkers around a moving point. Start builds both pools;
 * after that, each physics step finds the focus, switches off agents out of reach, then tries
 * random lane places for free slots. The slots' active flags and the two counters carry state from
 * step to step, so retiring runs before filling. Places and route seeds draw on one random state,
 * so the order of draws affects the result.
 */
#include "engine/traffic/TrafficSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"

namespace engine {

namespace {
// Agents let in and places tried per physics step, per kind.
constexpr int kSpawnsPerStep = 2;
// Rejected places use up tries too, so a step without a usable place ends after 8 draws.
constexpr int kTriesPerStep = 8;
// How often the main camera is looked for while there is no focus, seconds.
constexpr float kCameraLookPeriod = 0.5f;
constexpr const char* kMainCameraTag = "MainCamera";

float FlatDistance(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.z * d.z);
}
}  // namespace

void TrafficSpawner::maxDistance(float value) {
  // NaN would slip past value <= 0 and then make the distance comparisons in Retire and Fill
  // false, so it needs the isfinite test.
  if (!std::isfinite(value) || value <= 0.0f) {
    Log::Warning(
        "TrafficSpawner on '{}': maximum distance {} is not a finite distance above 0; "
        "keeping {}",
        gameObject().name(), value, maxDistance_);
    return;
  }
  maxDistance_ = value;
}

int TrafficSpawner::activeCars() const { return activeCars_; }
int TrafficSpawner::activePedestrians() const { return activePedestrians_; }

std::vector<TrafficCar*> TrafficSpawner::CarPool() const {
  std::vector<TrafficCar*> out;
  for (const Slot& s : cars_) {
    if (s.car) out.push_back(s.car.get());
  }
  return out;
}

std::vector<TrafficPedestrian*> TrafficSpawner::PedestrianPool() const {
  std::vector<TrafficPedestrian*> out;
  for (const Slot& s : pedestrians_) {
    if (s.pedestrian) out.push_back(s.pedestrian.get());
  }
  return out;
}

void TrafficSpawner::MakePool(const std::vector<std::string>& paths, int count, bool cars,
                              std::vector<Slot>& pool) {
  const char* what = cars ? "car" : "pedestrian";
  if (count < 0) {
    Log::Warning("TrafficSpawner on '{}': {} pool of {} slots; making none", gameObject().name(),
                 what, count);
    count = 0;
  }
  std::vector<Template> templates;
  for (const std::string& path : paths) {
    Template t = Resources::LoadTemplate(path);
    if (!t) {
      Log::Warning("TrafficSpawner on '{}': no {} template at '{}'", gameObject().name(), what,
                   path);
      continue;
    }
    templates.push_back(std::move(t));
  }
  pool.clear();
  pool.reserve(static_cast<size_t>(count));
  std::vector<bool> bad(templates.size(), false);
  for (int i = 0; i < count && !templates.empty(); ++i) {
    const size_t k = static_cast<size_t>(i) % templates.size();
    // A rejected template still uses up its turns, so the pool comes out smaller than count: with
    // 3 templates and 40 slots, a bad second one costs 13 slots. Paths that failed to load cost
    // none, as they never entered the list.
    if (bad[k]) continue;
    GameObject* go = Instantiate(templates[k], &transform());
    if (!go) continue;
    Slot slot;
    slot.object = go;
    if (cars) {
      slot.car = go->GetComponent<TrafficCar>();
    } else {
      slot.pedestrian = go->GetComponent<TrafficPedestrian>();
    }
    if ((cars && !slot.car) || (!cars && !slot.pedestrian) || !go->GetComponent<Rigidbody>()) {
      Log::Warning(
          "TrafficSpawner on '{}': template '{}' has no rigid body and {} on its root; "
          "not used",
          gameObject().name(), templates[k].path(), cars ? "TrafficCar" : "TrafficPedestrian");
      bad[k] = true;
      Destroy(go);
      continue;
    }
    go->SetActive(false);
    pool.push_back(std::move(slot));
  }
}

void TrafficSpawner::Start() {
  random_ = seed ? seed : 1u;
  MakePool(carTemplates, maxCars, true, cars_);
  MakePool(pedestrianTemplates, maxPedestrians, false, pedestrians_);
}

float TrafficSpawner::Uniform() {
  random_ = random_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and rounding
  // cannot produce 1.
  return static_cast<float>(random_ >> 8) / 16777216.0f;
}

bool TrafficSpawner::FocusPosition(Vec3& out) {
  if (focus) {
    out = focus->position();
    return true;
  }
  if (!camera_ || !camera_->gameObject().activeInHierarchy()) {
    camera_.reset();
    // Searching by tag is limited to once per period. Until a camera turns up the result is false,
    // and FixedUpdate then neither retires nor spawns anything.
    if (Time::fixedTime() < nextCameraLook_) return false;
    nextCameraLook_ = Time::fixedTime() + kCameraLookPeriod;
    if (GameObject* cam = GameObject::FindWithTag(kMainCameraTag)) camera_ = &cam->transform();
    if (!camera_) return false;
  }
  out = camera_->position();
  return true;
}

int TrafficSpawner::Retire(std::vector<Slot>& pool, const Vec3& at) {
  const float reach = maxDistance_ + removeMargin;
  int out = 0;
  for (Slot& s : pool) {
    GameObject* go = s.object.get();
    if (!go || go->destroyPending()) {
      s.active = false;  // destroyed by someone else: the slot is lost
      continue;
    }
    if (!s.active) continue;
    // An agent switched off by other code also gives its slot back. With the default settings
    // agents are retired beyond 190 m but spawned only up to 180 m, so a new one is not taken back
    // at once.
    if (!go->activeSelf() || FlatDistance(go->transform().position(), at) > reach) {
      go->SetActive(false);
      s.active = false;
      continue;
    }
    ++out;
  }
  return out;
}

void TrafficSpawner::Fill(std::vector<Slot>& pool, int& active, bool cars, const Vec3& at) {
  if (pool.empty() || active >= static_cast<int>(pool.size())) return;
  const LaneKind kind = cars ? LaneKind::Road : LaneKind::Walkway;
  const std::vector<LaneNetwork*>& networks = LaneNetwork::Active();
  float total = 0.0f;
  for (const LaneNetwork* net : networks) {
    for (int l = 0; l < net->laneCount(); ++l) {
      if (net->lane(l).kind == kind) total += net->Length(l);
    }
  }
  if (total <= 0.0f) return;
  const float spacing = cars ? carSpacing : pedestrianSpacing;
  size_t& cursor = cars ? carCursor_ : pedestrianCursor_;
  int spawned = 0;
  for (int attempt = 0; attempt < kTriesPerStep && spawned < kSpawnsPerStep &&
                        active < static_cast<int>(pool.size());
       ++attempt) {
    // A place on the lanes of that kind, every metre as likely as any other.
    float pick = Uniform() * total;
    LaneNetwork* net = nullptr;
    int lane = -1;
    for (LaneNetwork* n : networks) {
      for (int l = 0; l < n->laneCount() && lane < 0; ++l) {
        if (n->lane(l).kind != kind) continue;
        const float len = n->Length(l);
        // Walks the lanes as if laid end to end, leaving pick as the distance along the chosen
        // one: with lanes of 40 m and 60 m, a pick of 55 lands 15 m along the second.
        if (pick <= len) {
          net = n;
          lane = l;
        } else {
          pick -= len;
        }
      }
      if (lane >= 0) break;
    }
    // Rounding in the subtractions can carry pick just past the last lane; that try is simply
    // lost.
    if (lane < 0) continue;
    const Vec3 p = net->PointAt(lane, pick);
    const float d = FlatDistance(p, at);
    if (d < minSpawnDistance || d > maxDistance_) continue;
    bool crowded = false;
    for (const Slot& s : pool) {
      // Height counts here, unlike in the range test, so a car on a bridge 20 m above does not
      // block a place when the spacing is 15 m.
      if (s.active && s.object && glm::length(s.object->transform().position() - p) < spacing) {
        crowded = true;
        break;
      }
    }
    if (crowded) continue;
    // The next free slot after the last one used, so the templates take turns.
    Slot* slot = nullptr;
    for (size_t i = 0; i < pool.size() && !slot; ++i) {
      Slot& s = pool[(cursor + i) % pool.size()];
      if (!s.active && s.object && !s.object->destroyPending()) {
        slot = &s;
        cursor = (cursor + i + 1) % pool.size();
      }
    }
    // Slots whose object was destroyed still count in pool.size(), so active can be below it with
    // nothing free.
    if (!slot) return;
    GameObject& go = *slot->object;
    // Moved before it is switched on, so the agent does not become active where it was last
    // retired.
    go.transform().position(p);
    go.SetActive(true);
    // The factor is the largest float below 2^32, which keeps the product within a 32-bit unsigned
    // for the cast. Setting the lowest bit keeps the seed from being 0, which PlaceOnLane would
    // replace with 1 for walkers.
    const unsigned route = static_cast<unsigned>(Uniform() * 4294967040.0f) | 1u;
    if (cars) {
      TrafficCar& car = *slot->car;
      car.routeSeed = route;
      car.PlaceOnLane(*net, lane, pick);
      if (auto* body = go.GetComponent<Rigidbody>()) {
        body->velocity(net->DirectionAt(lane, pick) * net->lane(lane).speed);
      }
    } else {
      TrafficPedestrian& walker = *slot->pedestrian;
      // Has to come before PlaceOnLane, which copies the seed and picks the next walkway straight
      // away.
      walker.routeSeed = route;
      walker.PlaceOnLane(*net, lane, pick);
    }
    slot->active = true;
    ++active;
    ++spawned;
  }
}

void TrafficSpawner::FixedUpdate() {
  Vec3 at;
  if (!FocusPosition(at)) return;
  activeCars_ = Retire(cars_, at);
  activePedestrians_ = Retire(pedestrians_, at);
  Fill(cars_, activeCars_, true, at);
  Fill(pedestrians_, activePedestrians_, false, at);
}

}  // namespace engine
