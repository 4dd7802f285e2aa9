#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

World* World::current_ = nullptr;

World::World() {
  if (current_) Log::Error("A second world was created while one exists; the old one is hidden");
  current_ = this;
  survivors_.reset(new Scene("DontDestroyOnLoad", nextSceneHandle_++));
  activeScene_ = NewScene("Untitled");
}

World::~World() {
  shuttingDown_ = true;
  // Objects go first (their OnDestroy may still talk to modules), then routines and modules.
  for (auto& s : scenes_) {
    for (GameObject* root : s->GetRootGameObjects()) DestroyNow(root);
  }
  for (GameObject* root : survivors_->GetRootGameObjects()) DestroyNow(root);
  for (auto& r : routines_) {
    if (r->handle) r->handle.destroy();
    r->handle = {};
    r->done = true;
  }
  routines_.clear();
  invokes_.clear();
  for (auto it = orderedModules_.rbegin(); it != orderedModules_.rend(); ++it) {
    modules_.erase(std::find_if(modules_.begin(), modules_.end(),
                                [&](const auto& kv) { return kv.second.get() == *it; }));
  }
  objects_.clear();
  // The scene events are static; handlers of this run must not fire in the next world's.
  SceneManager::sceneLoaded().Clear();
  SceneManager::sceneUnloaded().Clear();
  if (current_ == this) current_ = nullptr;
}

World& World::Current() {
  assert(current_ && "no world exists");
  return *current_;
}

bool World::Exists() { return current_ != nullptr; }

void World::AddModule(std::type_index type, std::unique_ptr<WorldModule> m) {
  WorldModule* raw = m.get();
  modules_.emplace(type, std::move(m));
  orderedModules_.push_back(raw);
  std::stable_sort(orderedModules_.begin(), orderedModules_.end(),
                   [](WorldModule* a, WorldModule* b) { return a->Order() < b->Order(); });
}

// ---------------------------------------------------------------------------------------------
// The frame.

void World::RunFrame(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  ++frame_;
  unscaledDeltaTime_ = dt;
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += dt;
  realtime_ += dt;
  time_ += deltaTime_;
  for (WorldModule* m : orderedModules_) m->OnFrameBegin();

  // 1. Scene requests, in the order they were made.
  ApplySceneRequests();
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
  for (WorldModule* m : orderedModules_) m->OnLateFrame();
  // 7. Drawing.
  for (WorldModule* m : orderedModules_) m->OnDraw();
  // 8. End of frame: waiting routines, then deferred destroys.
  RunRoutines(true);
  RunDestroys();
  for (WorldModule* m : orderedModules_) m->OnFrameEnd();
}

void World::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) RunFrame(dt);
}

void World::StepSeconds(float seconds, float dt) {
  const double end = realtime_ + seconds - 1e-6;
  while (realtime_ < end) RunFrame(dt);
}

bool World::ShouldRunHooks(const Component* c) const {
  return c && c->enabledCalled_ && !c->destroyPending_ && !c->gameObject_->destroyPending_;
}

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
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!ShouldRunHooks(c) || c->started_) continue;
    c->started_ = true;
    SafeCall(c, &Component::Start, "Start");
  }
}

void World::RunFixedSteps() {
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < 5) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
    inFixedStep_ = true;
    RunStartedHook(&Component::FixedUpdate, "FixedUpdate");
    for (WorldModule* m : orderedModules_) m->OnFixedStep(fixedDeltaTime_);
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = false;
  }
  // Past the cap the simulation falls behind rather than spiralling.
  if (steps == 5 && fixedAccumulator_ > fixedDeltaTime_) fixedAccumulator_ = 0;
}

void World::RunUpdates() { RunStartedHook(&Component::Update, "Update"); }

void World::RunStartedHook(void (Component::*hook)(), const char* what) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!ShouldRunHooks(c)) continue;
    // A component made since phase 2 starts right before its first call.
    if (!c->started_) {
      c->started_ = true;
      SafeCall(c, &Component::Start, "Start");
      if (!ShouldRunHooks(c)) continue;
    }
    SafeCall(c, hook, what);
  }
}

void World::RunLateUpdates() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!ShouldRunHooks(c) || !c->started_) continue;
    SafeCall(c, &Component::LateUpdate, "LateUpdate");
  }
}

void World::RunInvokes() {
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
    std::function<void()> fn = invokes_[idx].fn;
    if (invokes_[idx].period > 0.0f) {
      invokes_[idx].due += invokes_[idx].period;
    } else {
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
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.life->target; });
}

void World::RunDestroys() {
  for (auto& d : delayedDestroy_) {
    if (d.life->target && d.due <= time_ + 1e-9) {
      Destroy(d.life->target, 0.0f);
      d.life.reset();
    }
  }
  std::erase_if(delayedDestroy_,
                [](const DelayedDestroy& d) { return !d.life || !d.life->target; });

  // OnDestroy may destroy more; keep going until nothing is pending.
  for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& life : batch) {
      Object* o = life->target;
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
      }
    }
  }
  if (componentsDirty_) {
    std::erase(components_, nullptr);
    componentsDirty_ = false;
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
}

// ---------------------------------------------------------------------------------------------
// Objects and components.

void World::Register(GameObject* go) {
  objects_.emplace_back(go);
  Scene* s = TargetScene();
  go->scene_ = s;
  s->objects_.push_back(go);
}

Scene* World::TargetScene() {
  if (buildingScene_) return buildingScene_;
  if (activeScene_) return activeScene_;
  if (!scenes_.empty()) return scenes_.front().get();
  activeScene_ = NewScene("Untitled");
  return activeScene_;
}

void World::RegisterComponent(Component* c) {
  components_.push_back(c);
  if (inBatch()) {
    c->pendingAwake_ = true;
    pendingAwake_.push_back(c);
  } else if (c->gameObject_->activeInHierarchy()) {
    Activate(c);
  }
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  auto queue = std::move(pendingAwake_);
  pendingAwake_.clear();
  std::vector<Ref<Component>> refs(queue.begin(), queue.end());
  for (auto& r : refs) {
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
    c->awoken_ = true;
    SafeCall(c, &Component::Awake, "Awake");
    if (!ref) return;
  }
  if (c->IsEnabledSelf() && c->gameObject_->activeInHierarchy()) CallEnable(c);
}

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
  affected.emplace_back(root);
  for (Transform* t : root->transform_->children()) walk(&t->gameObject());

  for (auto& r : affected) {
    GameObject* go = r.get();
    if (!go || go->activeInHierarchy() != nowActive) continue;
    std::vector<Ref<Component>> comps;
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

void Destroy(Object* object, float delay) {
  if (!object || !World::Exists()) return;
  World& w = World::Current();
  if (delay > 0.0f) {
    w.delayedDestroy_.push_back({object->life(), w.time_ + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyPending_) return;
    std::vector<GameObject*> subtree;
    go->CollectSubtree(subtree);
    for (GameObject* g : subtree) g->destroyPending_ = true;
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

void World::DestroyNow(GameObject* go) {
  std::vector<GameObject*> subtree;
  go->CollectSubtree(subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (GameObject* g : subtree) g->destroyPending_ = true;
  for (auto& r : refs) {
    if (!r) continue;
    for (auto& c : r->components_) CallDisable(c.get());
  }
  for (auto& r : refs) {
    if (!r) continue;
    for (size_t i = 0; i < r->components_.size(); ++i) {
      Component* c = r->components_[i].get();
      if (c->awoken_ && c != r->transform_) SafeCall(c, &Component::OnDestroy, "OnDestroy");
    }
  }
  for (auto& r : refs) {
    if (r) StopRoutinesOfObject(r.get());
  }
  if (!refs.front()) return;
  go->transform_->SetParentRaw(nullptr);
  // Children first, so no transform ever points at a deleted parent.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    GameObject* g = it->get();
    if (!g) continue;
    for (auto& c : g->components_) {
      if (c.get() != g->transform_) {
        auto slot = std::find(components_.begin(), components_.end(), c.get());
        if (slot != components_.end()) *slot = nullptr;
      }
    }
    componentsDirty_ = true;
    if (g->scene_) std::erase(g->scene_->objects_, g);
    auto owner = std::find_if(objects_.begin(), objects_.end(),
                              [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
    if (owner != objects_.end()) owner->reset();
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  CallDisable(c);
  if (c->awoken_) SafeCall(c, &Component::OnDestroy, "OnDestroy");
  StopRoutinesOf(c);
  auto slot = std::find(components_.begin(), components_.end(), c);
  if (slot != components_.end()) *slot = nullptr;
  componentsDirty_ = true;
  std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  World& w = World::Current();
  GameObject* root = &object->transform().root().gameObject();
  root->dontDestroyOnLoad_ = true;
  w.MoveSubtreeToScene(root, w.survivors_.get());
}

void World::MoveSubtreeToScene(GameObject* root, Scene* scene) {
  std::vector<GameObject*> subtree;
  root->CollectSubtree(subtree);
  for (GameObject* g : subtree) {
    if (g->scene_ == scene) continue;
    if (g->scene_) std::erase(g->scene_->objects_, g);
    g->scene_ = scene;
    scene->objects_.push_back(g);
  }
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& p : objects_) {
    if (p) out.push_back(p.get());
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Application events.

namespace {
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
