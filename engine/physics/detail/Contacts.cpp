/*
 * Turns the library's contact manifolds into enter, stay and exit events, then runs the component
 * callbacks for them. CollectPairs gathers the touching pairs into a map sorted by collider
 * serials, walks it alongside the map kept from the previous call, and stores the new one in its
 * place. Dispatch then hands each event to both sides through DeliverSide. Events hold handles and
 * the colliders are checked again before each callback, because a callback may destroy or hide
 * what later ones refer to.
 */
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/Impl.h"

// Trigger overlaps and solid contacts of the step, compared with the last step's, and their
// callbacks.

namespace engine::physics_detail {

namespace {
// A trigger overlaps only with real penetration; solids touch within a hair of each other so
// that a body resting on the ground stays in contact from step to step.
constexpr float kTriggerDepth = 0.0f;
constexpr float kTouchDistance = 0.005f;

// A body's tag stands for its whole compound, so the contact's child index picks the collider;
// this needs `children` to stay in compound order. An index out of range is still resolved when
// the body has a single child, and otherwise gives null.
ColliderRec* ColliderOf(const ObjectTag& tag, int childIndex) {
  if (tag.role != Role::Body) return tag.collider;
  const auto& children = tag.body->children;
  if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) {
    return children[static_cast<size_t>(childIndex)];
  }
  return children.size() == 1 ? children.front() : nullptr;
}

// The smaller serial goes first, so 7 against 3 and 3 against 7 both give lo 3, hi 7 and find the
// same entry.
PairKey KeyOf(const ColliderRec* x, const ColliderRec* y, bool trigger) {
  return x->serial < y->serial ? PairKey{x->serial, y->serial, trigger}
                               : PairKey{y->serial, x->serial, trigger};
}

// Linear velocity plus spin about the centre of mass, from the values saved before the step, as
// the solver has since changed the live ones. A body spinning at (0, 2, 0) moves a point 3 units
// along X from its centre at (0, 0, -6). Without a body the point is at rest.
Vec3 PointVelocity(const BodyRec* b, const Vec3& point) {
  if (!b) return Vec3(0.0f);
  const Vec3 com = FromBt(b->body->getWorldTransform().getOrigin());
  return FromBt(b->preLinear) + glm::cross(FromBt(b->preAngular), point - com);
}

bool Judging(const Ref<Collider>& ref) {
  const Collider* c = ref.get();
  return c && Impl::IsJudging(*c);
}

const char* HookName(const PendingEvent& e) {
  using P = PendingEvent::Phase;
  if (e.trigger) {
    return e.phase == P::Enter  ? "OnTriggerEnter"
           : e.phase == P::Stay ? "OnTriggerStay"
                                : "OnTriggerExit";
  }
  return e.phase == P::Enter  ? "OnCollisionEnter"
         : e.phase == P::Stay ? "OnCollisionStay"
                              : "OnCollisionExit";
}

void Call(Component& c, const PendingEvent& e, Collider& other, const Collision& collision) {
  using P = PendingEvent::Phase;
  // An exception ends here with a log line, so one failing component does not keep the others from
  // their callbacks.
  try {
    if (e.trigger) {
      if (e.phase == P::Enter) c.OnTriggerEnter(other);
      if (e.phase == P::Stay) c.OnTriggerStay(other);
      if (e.phase == P::Exit) c.OnTriggerExit(other);
    } else {
      if (e.phase == P::Enter) c.OnCollisionEnter(collision);
      if (e.phase == P::Stay) c.OnCollisionStay(collision);
      if (e.phase == P::Exit) c.OnCollisionExit(collision);
    }
  } catch (const std::exception& ex) {
    Log::Error("{} of '{}' failed: {}", HookName(e), c.gameObject().name(), ex.what());
  } catch (...) {
    Log::Error("{} of '{}' failed", HookName(e), c.gameObject().name());
  }
}

// The callbacks of one side of an event: the components of its collider's object and of its
// body's object, each receiving the other collider. Stops as soon as either collider stops
// judging (a callback hid or destroyed it).
void DeliverSide(const PendingEvent& e, bool sideA) {
  const Ref<Collider>& self = sideA ? e.a : e.b;
  const Ref<Collider>& other = sideA ? e.b : e.a;
  const Ref<Rigidbody>& selfBody = sideA ? e.bodyA : e.bodyB;
  if (!Judging(self) || !Judging(other)) return;

  Collision collision;
  if (!e.trigger) {
    collision.collider = other;
    collision.rigidbody = sideA ? e.bodyB : e.bodyA;
    // The other side's velocity as seen from this one: if a moves at (5, 0, 0) and b rests, a
    // receives (-5, 0, 0) and b receives (5, 0, 0).
    collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.contacts.reserve(e.contacts.size());
    for (const RawContact& rc : e.contacts) {
      collision.contacts.push_back(
          ContactPoint{rc.point, sideA ? rc.normal : -rc.normal, rc.separation, self, other});
    }
  }

  Ref<GameObject> receivers[2] = {&self->gameObject(), nullptr};
  // The second slot is filled only when the body sits on another object; otherwise the same
  // components would be called twice.
  if (selfBody && &selfBody->gameObject() != receivers[0].get()) {
    receivers[1] = &selfBody->gameObject();
  }
  for (const Ref<GameObject>& go : receivers) {
    if (!go) continue;
    // A copy made of handles, because a callback may add or remove components while the loop runs,
    // and one destroyed meanwhile shows up as null.
    std::vector<Ref<Component>> components;
    components.reserve(go->components().size());
    for (const auto& c : go->components()) components.emplace_back(c.get());
    for (const Ref<Component>& rc : components) {
      if (!Judging(self) || !Judging(other)) return;
      Component* c = rc.get();
      if (!c || c->destroyPending() || !c->awoken()) continue;
      const GameObject& owner = c->gameObject();
      if (owner.destroyPending() || !owner.activeInHierarchy()) continue;
      Call(*c, e, *other.get(), collision);
    }
  }
}
}  // namespace

std::vector<PendingEvent> Impl::CollectPairs() {
  std::map<PairKey, PairState> now;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const auto* t0 = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
    const auto* t1 = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
    if (!t0 || !t1) continue;

    if (IsTriggerRole(t0->role) || IsTriggerRole(t1->role)) {
      bool overlap = false;
      // Distance is negative in penetration, and a single such point is enough. Trigger pairs keep
      // no contact points.
      for (int p = 0; p < points && !overlap; ++p) {
        overlap = m->getContactPoint(p).getDistance() < kTriggerDepth;
      }
      if (!overlap || !t0->collider || !t1->collider) continue;
      const PairKey key = KeyOf(t0->collider, t1->collider, true);
      const bool loFirst = t0->collider->serial < t1->collider->serial;
      now.try_emplace(key, PairState{loFirst ? t0->collider : t1->collider,
                                     loFirst ? t1->collider : t0->collider,
                                     {}});
      continue;
    }

    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() >= kTouchDistance) continue;
      ColliderRec* c0 = ColliderOf(*t0, pt.m_index0);
      ColliderRec* c1 = ColliderOf(*t1, pt.m_index1);
      if (!c0 || !c1) continue;
      const bool loFirst = c0->serial < c1->serial;
      // One pair may come up in several points or manifolds, as when two compounds touch; later
      // finds add their points to the first entry.
      auto [it, fresh] = now.try_emplace(KeyOf(c0, c1, false),
                                         PairState{loFirst ? c0 : c1, loFirst ? c1 : c0, {}});
      // The library's normal points from body 1 towards body 0.
      const Vec3 normal = FromBt(pt.m_normalWorldOnB);
      // The point lies midway between the two surfaces, and the normal is turned to face the lower
      // serial whichever way round the library listed the objects.
      it->second.contacts.push_back(
          RawContact{FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                     loFirst ? normal : -normal, pt.getDistance()});
    }
  }

  std::vector<PendingEvent> events;
  auto make = [&](PendingEvent::Phase phase, const PairKey& key, const PairState& s) {
    PendingEvent e;
    e.phase = phase;
    e.trigger = key.trigger;
    e.a = s.lo->collider;
    e.b = s.hi->collider;
    e.bodyA = s.lo->body ? s.lo->body->rb : nullptr;
    e.bodyB = s.hi->body ? s.hi->body->rb : nullptr;
    if (!key.trigger) {
      // Both velocities are measured at the average contact point. An exit uses the points
      // remembered from the previous collection for this, but passes none of them on.
      Vec3 at(0.0f);
      for (const RawContact& c : s.contacts) at += c.point;
      if (!s.contacts.empty()) at /= static_cast<float>(s.contacts.size());
      e.velocityA = PointVelocity(s.lo->body, at);
      e.velocityB = PointVelocity(s.hi->body, at);
      if (phase != PendingEvent::Phase::Exit) e.contacts = s.contacts;
    }
    events.push_back(std::move(e));
  };
  auto was = pairs.begin();
  auto is = now.begin();
  // Both maps are sorted by key, so one pass sorts out the phases. With 1-2 and 1-3 before and 1-3
  // and 2-3 now, it makes an exit for 1-2, a stay for 1-3 and an enter for 2-3.
  while (was != pairs.end() || is != now.end()) {
    if (is == now.end() || (was != pairs.end() && was->first < is->first)) {
      make(PendingEvent::Phase::Exit, was->first, was->second);
      ++was;
    } else if (was == pairs.end() || is->first < was->first) {
      make(PendingEvent::Phase::Enter, is->first, is->second);
      ++is;
    } else {
      make(PendingEvent::Phase::Stay, is->first, is->second);
      ++was;
      ++is;
    }
  }
  // Replaced only after the walk, which still reads the old states for its exits.
  pairs = std::move(now);
  return events;
}

// The lower serial's side goes first. If its callbacks stop either collider from judging, the
// other side hears nothing of the event.
void Impl::Dispatch(const std::vector<PendingEvent>& events) {
  for (const PendingEvent& e : events) {
    DeliverSide(e, true);
    DeliverSide(e, false);
  }
}

bool Impl::IsJudging(const Collider& c) {
  if (!c.rec_ || c.destroyPending()) return false;
  const GameObject& go = c.gameObject();
  return !go.destroyPending() && go.activeInHierarchy();
}

// PairState holds raw record pointers, so this has to run while the record still exists.
void Impl::ForgetPairs(uint64_t serial) {
  std::erase_if(
      pairs, [serial](const auto& kv) { return kv.first.lo == serial || kv.first.hi == serial; });
}

}  // namespace engine::physics_detail
