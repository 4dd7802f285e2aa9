/*
 * Runs the game world: it owns the objects and modules, drives them through one fixed order of
 * phases per frame, and tears them down. New components are entered in per-hook lists, woken at
 * once or at the end of a batch, and started by the first phase that reaches them. Destroying only
 * marks and queues a target; deletion waits for the end of the frame, so phases can walk their
 * lists while hooks create and destroy. Handles and life records stand in for raw pointers
 * wherever a hook could delete something still to be visited. User hooks run inside try blocks, so
 * one failure does not end the frame.
 */
#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Transform.h"

namespace engine {

World* World::current_ = nullptr;

World::World() {
  if (current_) Log::Error("A second world was created while one exists; the old one is hidden");
  // The newest world becomes current even when an older one is still alive.
  current_ = this;
  // Scene's constructor is private with World as a friend, so a plain new compiles here where
  // std::make_unique would not. This scene is held apart from scenes_.
  survivors_.reset(new Scene("DontDestroyOnLoad", nextSceneHandle_++));
  activeScene_ = NewScene("Untitled");
}

World::~World() {
  shuttingDown_ = true;
  // Objects go first (their OnDestroy may still talk to modules), then routines and modules.
  for (auto& s : scenes_) DestroyRootsOf(*s);
  // The kept objects go after those of the ordinary scenes, so a scene object's OnDestroy can
  // still reach them.
  DestroyRootsOf(*survivors_);
  for (auto& r : routines_) {
    if (r->handle) r->handle.destroy();
    // The record may be shared with a RoutineHandle. An empty handle and a set done flag keep it
    // from pointing at the destroyed coroutine frame.
    r->handle = {};
    r->done = true;
  }
  routines_.clear();
  invokes_.clear();
  // Modules go in reverse of their running order, and each leaves the lookup before it is deleted,
  // so modules_ holds no pointer to a dead module.
  for (auto it = orderedModules_.rbegin(); it != orderedModules_.rend(); ++it) {
    modules_.erase((*it)->type);
    (*it)->module.reset();
  }
  // Deletes what is still owned, such as objects that an OnDestroy hook created after
  // DestroyRootsOf had taken its slot count.
  objects_.Clear();
  // The scene events are static; handlers of this run must not fire in the next world's.
  SceneManager::sceneLoaded().Clear();
  SceneManager::sceneUnloaded().Clear();
  // An older world that ends after a newer one was made must not clear the newer one's pointer.
  if (current_ == this) current_ = nullptr;
}

World& World::Current() {
  // A living world is a precondition. Code that may run without one asks Exists() first, as
  // Destroy does.
  assert(current_ && "no world exists");
  return *current_;
}

bool World::Exists() { return current_ != nullptr; }

namespace {
// "engine::PhysicsWorld" reads as "PhysicsWorld" in the profile.
std::string ModuleName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below; on failure it returns
  // null, which free accepts, and the raw type name is used instead.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  constexpr std::string_view prefix = "engine::";
  if (name.starts_with(prefix)) name.erase(0, prefix.size());
  return name;
}
}  // namespace

void World::AddModule(std::type_index type, std::unique_ptr<WorldModule> m, uint8_t hooks) {
  // The lookup keeps a bare pointer while the entry owns the module, so the pointer has to be read
  // before m is moved from.
  modules_.emplace(type, m.get());
  auto entry =
      std::make_unique<ModuleEntry>(ModuleEntry{type, std::move(m), ModuleName(type), hooks, {}});
  const int order = entry->module->Order();
  // Inserts before the first module of a higher order, so equal orders keep the sequence in which
  // they were added. With orders 0, 10 and 20 present, another 10 lands between 10 and 20.
  auto at = std::find_if(orderedModules_.begin(), orderedModules_.end(),
                         [order](const auto& e) { return e->module->Order() > order; });
  orderedModules_.insert(at, std::move(entry));
  // Rebuilds each hook's list from the ordered one, so every list keeps the module order. Bit h of
  // hooks selects list h: a value of 5 (binary 101) puts the module in lists 0 and 2.
  for (int h = 0; h < WorldModule::kHookCount; ++h) {
    auto& list = moduleHooks_[static_cast<size_t>(h)];
    list.clear();
    for (const auto& e : orderedModules_) {
      if (e->hooks & (1 << h)) list.push_back(e.get());
    }
  }
}

// Calls one hook on each module registered for it, adding the time taken to that module's own
// total for the hook.
template <typename Call>
void World::RunModules(WorldModule::Hook hook, Call call) {
  // By index: a module made during the walk joins the list.
  const auto& list = moduleHooks_[hook];
  for (size_t i = 0; i < list.size(); ++i) {
    ModuleEntry* e = list[i];
    ProfileScope timed(e->stats[hook]);
    call(*e->module);
  }
}

std::vector<ProfileRow> World::Profile() const {
  // Indexed by Phase, as kHookNames is by Hook: a new enumerator needs its name at the same
  // position.
  static constexpr const char* kPhaseNames[kPhaseCount] = {
      "frame",   "scene requests", "Start",      "FixedUpdate",           "Update",
      "invokes", "routines",       "LateUpdate", "end-of-frame routines", "destroys"};
  static constexpr const char* kHookNames[WorldModule::kHookCount] = {
      "OnFrameBegin", "OnFixedStep", "OnLateFrame", "OnDraw", "OnFrameEnd"};
  std::vector<ProfileRow> rows;
  const auto phase = [&](Phase p) { rows.push_back({kPhaseNames[p], phaseStats_[p]}); };
  const auto modules = [&](WorldModule::Hook h) {
    for (const ModuleEntry* e : moduleHooks_[h]) {
      rows.push_back({std::string(kHookNames[h]) + " " + e->name, e->stats[h]});
    }
  };
  // The order of RunFrame.
  phase(kFrame);
  modules(WorldModule::kFrameBegin);
  phase(kSceneRequests);
  phase(kStarts);
  phase(kFixedUpdates);
  modules(WorldModule::kFixedStep);
  phase(kUpdates);
  phase(kInvokes);
  phase(kRoutines);
  phase(kLateUpdates);
  modules(WorldModule::kLateFrame);
  modules(WorldModule::kDraw);
  phase(kEndOfFrameRoutines);
  phase(kDestroys);
  modules(WorldModule::kFrameEnd);
  return rows;
}

void World::ResetProfile() {
  phaseStats_ = {};
  for (auto& e : orderedModules_) e->stats = {};
}

// ---------------------------------------------------------------------------------------------
// The frame.

void World::RunFrame(float dt) {
  ProfileScope timed(phaseStats_[kFrame]);
  // A negative step would turn the clocks back, so it counts as zero.
  if (dt < 0.0f) dt = 0.0f;
  // The frame count and the real-time clock advance in held frames too; the clocks set below the
  // hold check stand still.
  ++frame_;
  realtime_ += dt;
  if (holds_ > 0) {
    RunHeldFrame();
    return;
  }
  unscaledDeltaTime_ = dt;
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += dt;
  time_ += deltaTime_;
  RunModules(WorldModule::kFrameBegin, [](WorldModule& m) { m.OnFrameBegin(); });

  // 1. Scene requests, in the order they were made.
  ApplySceneRequests();
  // Work posted for the main thread, so what it creates starts in this frame.
  MainThread::RunPending();
  // 2. Start for components that have not started.
  RunStarts();
  // 3. Fixed physics steps catching up with scaled time.
  RunFixedSteps();
  // 4. Update.
  RunUpdates();
  // 5. Due invokes, then routines whose wait is over.
  RunInvokes();
  RunRoutines(false);
  // 6. LateUpdate.
  RunLateUpdates();
  RunModules(WorldModule::kLateFrame, [](WorldModule& m) { m.OnLateFrame(); });
  // 7. Drawing.
  RunModules(WorldModule::kDraw, [](WorldModule& m) { m.OnDraw(); });
  // 8. End of frame: waiting routines, then deferred destroys.
  RunRoutines(true);
  RunDestroys();
  RunModules(WorldModule::kFrameEnd, [](WorldModule& m) { m.OnFrameEnd(); });
}

// A frame while the game is held: modules still begin, draw and end it, but scene requests, posted
// work, starts, updates, fixed steps, invokes and routines wait. Plain destroys are carried out.
// Delayed ones that are not yet due stay so, because time_ does not move.
void World::RunHeldFrame() {
  unscaledDeltaTime_ = 0.0f;
  deltaTime_ = 0.0f;
  RunModules(WorldModule::kFrameBegin, [](WorldModule& m) { m.OnFrameBegin(); });
  RunModules(WorldModule::kLateFrame, [](WorldModule& m) { m.OnLateFrame(); });
  RunModules(WorldModule::kDraw, [](WorldModule& m) { m.OnDraw(); });
  RunDestroys();
  RunModules(WorldModule::kFrameEnd, [](WorldModule& m) { m.OnFrameEnd(); });
}

// Holds are counted, so two calls need two releases before the game runs again.
void World::HoldGame() { ++holds_; }

void World::ReleaseGame() {
  if (holds_ == 0) {
    Log::Warning("World: ReleaseGame without a hold; ignored");
    return;
  }
  --holds_;
}

void World::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) RunFrame(dt);
}

// Measures by the real-time clock, which also advances while the game is held, so a hold cannot
// keep the loop going. dt must be above zero, or the clock never reaches the end.
void World::StepSeconds(float seconds, float dt) {
  // The slack absorbs rounding: 0.02f is slightly less than 0.02, so fifty steps add up to just
  // under 1 second and would otherwise cause a 51st frame.
  const double end = realtime_ + seconds - 1e-6;
  while (realtime_ < end) RunFrame(dt);
}

// True for a component that is present, enabled and not being destroyed. The null test matters
// because a removed entry leaves an empty slot in the phase lists.
bool World::ShouldRunHooks(const Component* c) const {
  return c && c->enabledCalled_ && !c->destroyPending_ && !c->objectDestroyPending_;
}

// Runs one hook and turns an exception into a log line, so the components after it still get their
// turn.
void World::SafeCall(Component* c, void (Component::*hook)(), const char* what) {
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    Log::Error("{} of '{}' failed: {}", what, c->gameObject_->name(), e.what());
  } catch (...) {
    Log::Error("{} of '{}' failed", what, c->gameObject_->name());
  }
}

void World::RunStarts() {
  ProfileScope timed(phaseStats_[kStarts]);
  // The count is fixed before the walk, so components registered by a Start are not visited here.
  // Removing an entry only empties its slot, so the indexes hold.
  const size_t n = starts_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = starts_[i];
    if (!ShouldRunHooks(c)) continue;
    // Set before the call, so a Start that throws is not tried again. Components skipped above
    // stay listed and start once they are enabled.
    c->started_ = true;
    starts_.Remove(c);
    SafeCall(c, &Component::Start, "Start");
  }
}

void World::RunFixedSteps() {
  // Collects scaled time, so a time scale of 0 adds nothing and no step becomes due from it.
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  // Runs as many whole steps as have built up, at most five a frame, with a tiny tolerance for
  // rounding. With a step of 0.02, an empty accumulator and a frame of 0.25, five steps use 0.1;
  // the 0.15 left exceeds one step and is dropped below.
  while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < 5) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
    inFixedStep_ = true;
    {
      ProfileScope timed(phaseStats_[kFixedUpdates]);
      RunStartedHook(fixedUpdates_, &Component::FixedUpdate, "FixedUpdate");
    }
    RunModules(WorldModule::kFixedStep, [this](WorldModule& m) { m.OnFixedStep(fixedDeltaTime_); });
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = false;
  }
  // Past the cap the simulation falls behind rather than spiralling.
  if (steps == 5 && fixedAccumulator_ > fixedDeltaTime_) fixedAccumulator_ = 0;
}

void World::RunUpdates() {
  ProfileScope timed(phaseStats_[kUpdates]);
  RunStartedHook(updates_, &Component::Update, "Update");
}

// Shared walk of FixedUpdate and Update: it guarantees that Start has been called before a
// component's first hook.
template <typename List>
void World::RunStartedHook(List& list, void (Component::*hook)(), const char* what) {
  // Components made during the walk wait for the next one, as in every phase.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!ShouldRunHooks(c)) continue;
    // A component made since phase 2 starts right before its first call.
    if (!c->started_) {
      c->started_ = true;
      starts_.Remove(c);
      SafeCall(c, &Component::Start, "Start");
      // Start may have disabled or destroyed its own component, so the check is repeated.
      if (!ShouldRunHooks(c)) continue;
    }
    SafeCall(c, hook, what);
  }
}

void World::RunLateUpdates() {
  ProfileScope timed(phaseStats_[kLateUpdates]);
  const size_t n = lateUpdates_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = lateUpdates_[i];
    // Unlike the other walks, this one does not start a component. One made during Update gets its
    // first LateUpdate after a later phase has started it.
    if (!ShouldRunHooks(c) || !c->started_) continue;
    SafeCall(c, &Component::LateUpdate, "LateUpdate");
  }
}

// Runs the invokes that are due in two passes: first their indexes are collected and sorted by due
// time, then by order of creation, and only then are they called. What an invoke schedules
// therefore waits for a later frame.
void World::RunInvokes() {
  ProfileScope timed(phaseStats_[kInvokes]);
  const uint64_t seqLimit = invokeSeq_;
  std::vector<size_t> due;
  for (size_t i = 0; i < invokes_.size(); ++i) {
    const InvokeEntry& e = invokes_[i];
    if (!e.cancelled && e.life->target && e.seq < seqLimit && e.due <= time_ + 1e-9) {
      due.push_back(i);
    }
  }
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                              : invokes_[a].seq < invokes_[b].seq;
  });
  for (size_t idx : due) {
    // Entries are only appended during the pass, so the index stays valid.
    if (invokes_[idx].cancelled || !invokes_[idx].life->target) continue;
    // Like routines, invokes stop once their object is marked for destroy.
    if (invokes_[idx].host->destroyPending_ || invokes_[idx].host->gameObject().destroyPending()) {
      continue;
    }
    // Called through a copy, because the function may schedule another invoke and the growing
    // vector would move the original while it runs.
    std::function<void()> fn = invokes_[idx].fn;
    if (invokes_[idx].period > 0.0f) {
      // Advances from the planned time, not the current one, so the rhythm does not drift. Due at
      // 1.0 with a period of 0.5 and a clock at 1.6, it runs once now, becomes due at 1.5 and runs
      // again next frame.
      invokes_[idx].due += invokes_[idx].period;
    } else {
      // Marked before the call, so a one-shot that throws is still dropped.
      invokes_[idx].cancelled = true;
    }
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error("Invoke {} failed: {}", invokes_[idx].name, e.what());
    } catch (...) {
      Log::Error("Invoke {} failed", invokes_[idx].name);
    }
  }
  // Erasing waits until here because it shifts the entries, and due refers to them by index.
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.life->target; });
}

void World::RunDestroys() {
  ProfileScope timed(phaseStats_[kDestroys]);
  for (auto& d : delayedDestroy_) {
    if (d.life->target && d.due <= time_ + 1e-9) {
      // Due targets join pendingDestroy_ and are deleted by the loop below in this same frame.
      Destroy(d.life->target, 0.0f);
      d.life.reset();
    }
  }
  std::erase_if(delayedDestroy_,
                [](const DelayedDestroy& d) { return !d.life || !d.life->target; });

  // OnDestroy may destroy more; keep going until nothing is pending.
  for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
    // Takes the queue away, so what OnDestroy adds forms the next round. Whatever remains after 16
    // rounds stays queued for the next frame, which bounds hooks that keep creating and
    // destroying.
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& life : batch) {
      Object* o = life->target;
      // An entry handled earlier may have taken this one with it, as when an object and then one
      // of its components were destroyed.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
      }
    }
  }
  // No phase walks its list now.
  starts_.CompactIfSparse();
  fixedUpdates_.CompactIfSparse();
  updates_.CompactIfSparse();
  lateUpdates_.CompactIfSparse();
  objects_.CompactIfSparse();
  for (auto& s : scenes_) s->objects_.CompactIfSparse();
  survivors_->objects_.CompactIfSparse();
}

// ---------------------------------------------------------------------------------------------
// Objects and components.

void World::Register(GameObject* go) {
  // The world's list takes ownership here; the scene's list only refers to the object.
  objects_.Add(std::unique_ptr<GameObject>(go));
  Scene* s = TargetScene();
  go->scene_ = s;
  s->objects_.Add(go);
}

// Picks the scene for a new object: the one being built, else the active one, else the first
// loaded, else a fresh one that becomes active.
Scene* World::TargetScene() {
  if (buildingScene_) return buildingScene_;
  if (activeScene_) return activeScene_;
  if (!scenes_.empty()) return scenes_.front().get();
  activeScene_ = NewScene("Untitled");
  return activeScene_;
}

// Enters the component in the lists its hook bits ask for. Awake then comes at once, or at the end
// of the batch. On an inactive object it waits until OnHierarchyActiveChanged reaches it.
void World::RegisterComponent(Component* c) {
  const uint8_t hooks = c->frameHooks_;
  if (hooks) starts_.Add(c);
  if (hooks & Component::kFixedUpdate) fixedUpdates_.Add(c);
  if (hooks & Component::kUpdate) updates_.Add(c);
  if (hooks & Component::kLateUpdate) lateUpdates_.Add(c);
  if (inBatch()) {
    c->pendingAwake_ = true;
    pendingAwake_.push_back(c);
  } else if (c->gameObject_->activeInHierarchy()) {
    Activate(c);
  }
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Only the outermost EndBatch wakes the queue: at depth 2 the first call just lowers the depth
  // to 1. A call without a batch does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  auto queue = std::move(pendingAwake_);
  pendingAwake_.clear();
  std::vector<Ref<Component>> refs(queue.begin(), queue.end());
  for (auto& r : refs) {
    // All flags are cleared before the first Awake, since Activate refuses a component that is
    // still pending and an Awake may activate another one from this queue.
    if (r) r->pendingAwake_ = false;
  }
  for (auto& r : refs) {
    Component* c = r.get();
    if (c && c->gameObject_->activeInHierarchy()) Activate(c);
  }
}

void World::Activate(Component* c) {
  if (c->destroyPending_ || c->gameObject_->destroyPending_ || c->pendingAwake_) return;
  Ref<Component> ref(c);
  if (!c->awoken_) {
    // Set before the call, so an Awake that leads back here does not run twice.
    c->awoken_ = true;
    SafeCall(c, &Component::Awake, "Awake");
    if (!ref) return;
  }
  // Checked after Awake, which may have disabled the component or deactivated its object.
  if (c->IsEnabledSelf() && c->gameObject_->activeInHierarchy()) CallEnable(c);
}

// The enabledCalled_ flag pairs this with CallDisable: OnEnable is not repeated without an
// OnDisable between, and OnDisable is not sent to a component that was not enabled.
void World::CallEnable(Component* c) {
  if (c->enabledCalled_ || c->destroyPending_ || c->gameObject_->destroyPending_) return;
  c->enabledCalled_ = true;
  SafeCall(c, &Component::OnEnable, "OnEnable");
}

void World::CallDisable(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  SafeCall(c, &Component::OnDisable, "OnDisable");
}

void World::OnHierarchyActiveChanged(GameObject* root, bool nowActive) {
  // Only the part of the subtree whose own flags allow it follows the change.
  std::vector<Ref<GameObject>> affected;
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    if (!go->activeSelf_) return;
    affected.emplace_back(go);
    for (Transform* t : go->transform_->children()) walk(&t->gameObject());
  };
  // The root is added without testing its own flag, which is already false when it has just been
  // switched off. A child with its flag off is left out with everything below it, as that part was
  // inactive before and stays so.
  affected.emplace_back(root);
  for (Transform* t : root->transform_->children()) walk(&t->gameObject());

  for (auto& r : affected) {
    GameObject* go = r.get();
    // An earlier hook may have deleted the object or switched it back, and then this change no
    // longer applies to it.
    if (!go || go->activeInHierarchy() != nowActive) continue;
    std::vector<Ref<Component>> comps;
    // Hooks may add or remove components, so the walk uses its own list of handles.
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& rc : comps) {
      Component* c = rc.get();
      if (!c || c == go->transform_ || c->pendingAwake_) continue;
      if (nowActive) {
        Activate(c);
      } else {
        CallDisable(c);
      }
    }
    if (!nowActive) StopRoutinesOfObject(go);
  }
}

// Marks the target and queues it for RunDestroys, so it stays in memory for the rest of the phase
// but its frame hooks stop. With a delay nothing is marked until the time comes.
void Destroy(Object* object, float delay) {
  if (!object || !World::Exists()) return;
  World& w = World::Current();
  if (delay > 0.0f) {
    // Keeps the life record, not the pointer, so a target that dies earlier is recognised by its
    // empty record.
    w.delayedDestroy_.push_back({object->life(), w.time_ + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyPending_) return;
    std::vector<GameObject*> subtree;
    go->CollectSubtree(subtree);
    for (GameObject* g : subtree) g->MarkDestroyPending();
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Can't destroy the Transform of '{}'; destroy the object instead",
                 c->gameObject().name());
      return;
    }
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
  }
  w.pendingDestroy_.push_back(object->life());
}

// Tears down a whole subtree in passes: mark, disable, OnDestroy, stop routines, delete. The hooks
// of every object are called before the deleting pass, so an OnDestroy can still read its parent
// and children.
void World::DestroyNow(GameObject* go) {
  std::vector<GameObject*> subtree;
  go->CollectSubtree(subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  // Needed here as well, because DestroyRootsOf arrives without going through Destroy.
  for (GameObject* g : subtree) g->MarkDestroyPending();
  for (auto& r : refs) {
    if (!r) continue;
    for (auto& c : r->components_) CallDisable(c.get());
  }
  for (auto& r : refs) {
    if (!r) continue;
    for (size_t i = 0; i < r->components_.size(); ++i) {
      Component* c = r->components_[i].get();
      // A component that was never woken gets no OnDestroy.
      if (c->awoken_ && c != r->transform_) SafeCall(c, &Component::OnDestroy, "OnDestroy");
    }
  }
  for (auto& r : refs) {
    if (r) StopRoutinesOfObject(r.get());
  }
  if (!refs.front()) return;
  go->transform_->DetachForDestroy();
  // Children first, so no transform ever points at a deleted parent. Every list the object is
  // in knows its position: no search.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    GameObject* g = it->get();
    if (!g) continue;
    // The phase lists hold bare pointers, so they must let go before the component is deleted.
    for (auto& c : g->components_) Unschedule(c.get());
    if (g->scene_) g->scene_->objects_.Remove(g);
    objects_.Remove(g);  // deletes it
  }
}

void World::DestroyRootsOf(Scene& scene) {
  // By slot, in one pass: an object that goes leaves an empty slot behind.
  const size_t n = scene.objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* go = scene.objects_[i];
    // Children are left to their root, whose teardown deletes them and empties their slots.
    if (go && !go->transform_->parent()) DestroyNow(go);
  }
}

// A list the component is not in ignores the call, so its hook bits need not be checked.
void World::Unschedule(Component* c) {
  starts_.Remove(c);
  fixedUpdates_.Remove(c);
  updates_.Remove(c);
  lateUpdates_.Remove(c);
}

void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  CallDisable(c);
  if (c->awoken_) SafeCall(c, &Component::OnDestroy, "OnDestroy");
  StopRoutinesOf(c);
  Unschedule(c);
  // Deletes the component, as this list owns it, so it has to be the last step.
  std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  World& w = World::Current();
  // Works on the root, so calling it for a child keeps the whole tree.
  GameObject* root = &object->transform().root().gameObject();
  root->dontDestroyOnLoad_ = true;
  w.MoveSubtreeToScene(root, w.survivors_.get());
}

void World::MoveSubtreeToScene(GameObject* root, Scene* scene) {
  std::vector<GameObject*> subtree;
  root->CollectSubtree(subtree);
  for (GameObject* g : subtree) {
    if (g->scene_ == scene) continue;
    // Removal must precede Add: the object stores a single scene position, which Remove looks up
    // and Add overwrites.
    if (g->scene_) g->scene_->objects_.Remove(g);
    g->scene_ = scene;
    scene->objects_.Add(g);
  }
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (GameObject* go = objects_[i]) out.push_back(go);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Application events.

namespace {
// Calls fn on the components that are enabled on active objects at the start. They are collected
// as handles first, so fn may create or destroy objects; one disabled meanwhile is still called, a
// deleted one is not.
template <typename Fn>
void ForEachLiveComponent(World& w, Fn fn) {
  std::vector<Ref<Component>> refs;
  for (GameObject* go : w.AllObjects()) {
    if (!go->activeInHierarchy()) continue;
    for (auto& c : go->components()) {
      if (c->IsEnabledSelf()) refs.emplace_back(c.get());
    }
  }
  for (auto& r : refs) {
    if (r) fn(r.get());
  }
}
}  // namespace

void World::SetApplicationPaused(bool value) {
  // Stored before the hooks run, so a component that asks Application::isPaused() sees the new
  // state. The onPause_ handlers follow after the components.
  paused = value;
  ForEachLiveComponent(*this, [&](Component* c) {
    try {
      c->OnApplicationPause(value);
    } catch (const std::exception& e) {
      Log::Error("OnApplicationPause of '{}' failed: {}", c->gameObject().name(), e.what());
    } catch (...) {
      Log::Error("OnApplicationPause of '{}' failed", c->gameObject().name());
    }
  });
  onPause_.Invoke(value);
}

void World::SetApplicationFocus(bool focused) {
  ForEachLiveComponent(*this, [&](Component* c) {
    try {
      c->OnApplicationFocus(focused);
    } catch (const std::exception& e) {
      Log::Error("OnApplicationFocus of '{}' failed: {}", c->gameObject().name(), e.what());
    } catch (...) {
      Log::Error("OnApplicationFocus of '{}' failed", c->gameObject().name());
    }
  });
}

void World::ApplicationQuit() {
  if (quitDone_) return;
  // Set before the hooks, so quitting again from inside one of them has no effect.
  quitDone_ = true;
  ForEachLiveComponent(*this, [&](Component* c) {
    try {
      c->OnApplicationQuit();
    } catch (const std::exception& e) {
      Log::Error("OnApplicationQuit of '{}' failed: {}", c->gameObject().name(), e.what());
    } catch (...) {
      Log::Error("OnApplicationQuit of '{}' failed", c->gameObject().name());
    }
  });
  onQuit_.Invoke();
}

}  // namespace engine
