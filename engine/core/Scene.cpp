/*
 * Loads and unloads scenes by name. LoadScene and UnloadSceneAsync put requests in the current
 * world's queue; World::ApplySceneRequests drains it in order, LoadNow and UnloadNow do the work,
 * and each request's shared state is then marked done. CreateScene, SetActiveScene and
 * MoveGameObjectToScene skip the queue and act at once. The builders and the two events are
 * process-wide statics, while scenes, queue and active scene belong to the world.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A function static is built on first use, so registering from another file's static initialiser
// works. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Catalogue() {
  static std::map<std::string, SceneBuilder, std::less<>> catalogue;
  return catalogue;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i];
    if (go && !go->transform().parent()) out.push_back(go);
  }
  return out;
}

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, SceneBuilder builder) {
  Catalogue()[std::move(name)] = std::move(builder);
}

bool SceneManager::Exists(std::string_view name) { return Catalogue().count(name) != 0; }

AsyncOperation SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  World& w = World::Current();
  AsyncOperation op;
  // An unknown name returns an operation that is already done, so a caller waiting on it doesn't
  // hang. Done therefore doesn't mean that the scene was loaded.
  if (!Exists(name)) {
    Log::Error("Scene '{}' couldn't be loaded because it is not in the scene catalogue", name);
    op.state()->done = true;
    return op;
  }
  // The request shares the operation's state, so the caller's copy sees it become done.
  w.requests_.push_back({World::SceneRequest::Kind::Load, std::string(name), mode, op.state()});
  return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  World& w = World::Current();
  AsyncOperation op;
  // The name isn't checked here, since its load may still be queued ahead. The mode plays no part
  // in an unload.
  w.requests_.push_back(
      {World::SceneRequest::Kind::Unload, std::string(name), LoadSceneMode::Additive, op.state()});
  return op;
}

// Replays the queue on a copy of the names. With A loaded and the queue "load B Single, load C
// Additive, unload B", the list goes {A}, {B}, {B, C}, {C}.
bool SceneManager::IsLoaded(std::string_view name) {
  World& w = World::Current();
  std::vector<std::string> loaded;
  for (auto& s : w.scenes_) loaded.push_back(s->name());
  // Answer as if every queued request had been applied.
  for (const auto& r : w.requests_) {
    if (r.kind == World::SceneRequest::Kind::Unload) {
      // Additive loads can repeat a name, so one unload takes away one entry, the first.
      auto it = std::find(loaded.begin(), loaded.end(), r.name);
      if (it != loaded.end()) loaded.erase(it);
    } else if (r.mode == LoadSceneMode::Single) {
      loaded = {r.name};
    } else {
      loaded.push_back(r.name);
    }
  }
  return std::find(loaded.begin(), loaded.end(), name) != loaded.end();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : World::Current().scenes_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene_; }

bool SceneManager::SetActiveScene(Scene* scene) {
  World& w = World::Current();
  for (auto& s : w.scenes_) {
    if (s.get() == scene) {
      w.activeScene_ = scene;
      return true;
    }
  }
  return false;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Current().scenes_.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& v = World::Current().scenes_;
  if (index < 0 || index >= static_cast<int>(v.size())) return nullptr;
  return v[static_cast<size_t>(index)].get();
}

// The active scene stays as it was and sceneLoaded is not raised. A name already in use gives back
// the existing scene.
Scene* SceneManager::CreateScene(std::string name) {
  if (Scene* existing = GetSceneByName(name)) {
    Log::Error("A scene named '{}' is already loaded", name);
    return existing;
  }
  return World::Current().NewScene(std::move(name));
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (!object || !scene) return;
  if (object->transform().parent()) {
    Log::Error("Only root objects can move to another scene ('{}')", object->name());
    return;
  }
  // The object now shares the fate of its new scene, so an earlier DontDestroyOnLoad is undone.
  object->dontDestroyOnLoad_ = false;
  World::Current().MoveSubtreeToScene(object, scene);
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
  static Event<Scene*, LoadSceneMode> e;
  return e;
}

Event<std::string>& SceneManager::sceneUnloaded() {
  static Event<std::string> e;
  return e;
}

namespace {
// A run's handlers belong to the components of that run.
void ClearSceneEvents() {
  SceneManager::sceneLoaded().Clear();
  SceneManager::sceneUnloaded().Clear();
}
const RunStateReset sceneEventsReset{RunScope::Run, &ClearSceneEvents};
}  // namespace

// ---------------------------------------------------------------------------------------------
// The world's side: applying requests.

Scene* World::NewScene(std::string name) {
  // Scene's constructor is private to its friends, so std::make_unique can't call it.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextSceneHandle_++)));
  return scenes_.back().get();
}

void World::ApplySceneRequests() {
  ProfileScope timed(phaseStats_[kSceneRequests]);
  // Requests made while applying (by a builder or an Awake) follow in the same pass.
  for (size_t i = 0; i < requests_.size(); ++i) {
    // A copy, because a builder may add requests and so move the vector's storage.
    SceneRequest r = requests_[i];
    if (r.kind == SceneRequest::Kind::Load) {
      LoadNow(r.name, r.mode);
    } else if (Scene* s = SceneManager::GetSceneByName(r.name)) {
      UnloadNow(s);
    } else {
      Log::Warning("Scene '{}' can't be unloaded: it is not loaded", r.name);
    }
    r.op->done = true;
  }
  requests_.clear();
}

Scene* World::LoadNow(const std::string& name, LoadSceneMode mode) {
  auto it = Catalogue().find(name);
  if (it == Catalogue().end()) return nullptr;
  // Survivors are kept outside scenes_, so emptying it leaves them alive.
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) UnloadNow(scenes_.back().get());
    levelLoadTime_ = time_;
  }
  Scene* scene = NewScene(name);
  if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = scene;
  // TargetScene puts new objects in buildingScene_, even when another scene is active. The
  // previous value comes back afterwards for nested builds.
  Scene* outer = buildingScene_;
  buildingScene_ = scene;
  // Awake waits until the builder has finished, so it can find objects made later in the same
  // scene. If the builder throws, what it made so far stays and still wakes.
  BeginBatch();
  try {
    it->second(*scene);
  } catch (const std::exception& e) {
    Log::Error("Building scene '{}' failed: {}", name, e.what());
  } catch (...) {
    Log::Error("Building scene '{}' failed", name);
  }
  // Restored before EndBatch, so objects made in an Awake go to the usual target scene.
  buildingScene_ = outer;
  EndBatch();
  SceneManager::sceneLoaded().Invoke(scene, mode);
  return scene;
}

void World::UnloadNow(Scene* scene) {
  DestroyRootsOf(*scene);
  scene->loaded_ = false;
  // Copied because the erase below deletes the scene, and the event still needs the name.
  const std::string name = scene->name();
  if (activeScene_ == scene) activeScene_ = nullptr;
  std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
  SceneManager::sceneUnloaded().Invoke(name);
}

}  // namespace engine
