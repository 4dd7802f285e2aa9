#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Profile.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SlotList.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class Transform;
struct WorldObjectSlot;
template <int>
struct PhaseSlot;

// A subsystem that rides on the frame: physics, input, UI routing, the drawer. Modules are
// created on first use by World::Module<T>() and live as long as the world.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
  // Before anything else in the frame (input rolls its per-frame state over here).
  virtual void OnFrameBegin() {}
  // Once per fixed step, after every FixedUpdate: simulate, then dispatch callbacks.
  virtual void OnFixedStep(float /*dt*/) {}
  // After LateUpdate (audio, particles, animation).
  virtual void OnLateFrame() {}
  // Drawing, when there is something to draw on.
  virtual void OnDraw() {}
  // After the deferred destroys.
  virtual void OnFrameEnd() {}
  // Lower runs first within each phase.
  virtual int Order() const { return 0; }

  // The hooks a module type overrides; the frame calls only those.
  enum Hook : uint8_t { kFrameBegin, kFixedStep, kLateFrame, kDraw, kFrameEnd, kHookCount };
  template <typename T>
  static constexpr uint8_t HooksOf();
};

namespace detail {
// As for components (see Component::FrameHooksOf).
using ModuleHook = void (WorldModule::*)();
template <typename T>
concept InheritsFrameBegin = std::same_as<decltype(&T::OnFrameBegin), ModuleHook>;
template <typename T>
concept InheritsFixedStep = std::same_as<decltype(&T::OnFixedStep), void (WorldModule::*)(float)>;
template <typename T>
concept InheritsLateFrame = std::same_as<decltype(&T::OnLateFrame), ModuleHook>;
template <typename T>
concept InheritsDraw = std::same_as<decltype(&T::OnDraw), ModuleHook>;
template <typename T>
concept InheritsFrameEnd = std::same_as<decltype(&T::OnFrameEnd), ModuleHook>;
}  // namespace detail

template <typename T>
constexpr uint8_t WorldModule::HooksOf() {
  return (detail::InheritsFrameBegin<T> ? 0 : 1 << kFrameBegin) |
         (detail::InheritsFixedStep<T> ? 0 : 1 << kFixedStep) |
         (detail::InheritsLateFrame<T> ? 0 : 1 << kLateFrame) |
         (detail::InheritsDraw<T> ? 0 : 1 << kDraw) |
         (detail::InheritsFrameEnd<T> ? 0 : 1 << kFrameEnd);
}

struct RoutineState;

// The engine: every object, scene, clock, routine and invoke of one run. Exactly one world
// exists at a time; the static facades (Time, SceneManager, GameObject::Find...) reach it
// through World::Current().
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // One frame of `dt` real seconds, in the frame order.
  void RunFrame(float dt);
  // Runs `frames` frames of `dt` each (tests drive the loop with this).
  void Step(int frames = 1, float dt = 1.0f / 30.0f);
  // Runs frames of dt until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 30.0f);

  // Holds the game as a full-screen ad holds a phone app: while held, a frame runs the modules
  // (input, pointer routing, web polling, layout, drawing) and the deferred destroys and nothing
  // else, so no component hook, routine or invoke runs, and scaled and unscaled time stand still;
  // only realtimeSinceStartup goes on. Holds nest: the game runs again at the last release.
  void HoldGame();
  void ReleaseGame();
  bool gameHeld() const { return holds_ > 0; }

  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  // Runs the quit hooks once (OnApplicationQuit on every component, then onQuit).
  void ApplicationQuit();
  Event<bool>& onApplicationPause() { return onPause_; }
  Event<>& onQuit() { return onQuit_; }

  template <typename T>
  T& Module() {
    auto it = modules_.find(std::type_index(typeid(T)));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto m = std::make_unique<T>();
    T& ref = *m;
    AddModule(std::type_index(typeid(T)), std::move(m), WorldModule::HooksOf<T>());
    return ref;
  }
  template <typename T>
  T* FindModule() const {
    auto it = modules_.find(std::type_index(typeid(T)));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Time spent in each phase of the frame and in each module's hooks (named by module), in
  // frame order, since the world began or the last ResetProfile. Always on: a clock read at
  // each end of a phase, never per component.
  std::vector<ProfileRow> Profile() const;
  std::string ProfileTable() const { return FormatProfileTable(Profile()); }
  void ResetProfile();

  // Clocks.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void timeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
  double realtimeSinceStartup() const { return realtime_; }
  uint64_t frameCount() const { return frame_; }
  bool inFixedStep() const { return inFixedStep_; }

  int targetFrameRate = 30;
  int screenWidth = 1280;
  int screenHeight = 720;
  // Set once the game has chosen the resolution it renders at; the window then keeps it.
  bool screenResolutionSet = false;
  bool screenFullScreen = false;
  float screenDpi = 160.0f;
  int sleepTimeout = -2;
  bool runInBackground = false;
  bool quitRequested = false;
  bool paused = false;

  // Every live object in creation order (scenes and the survivors).
  std::vector<GameObject*> AllObjects() const;
  bool shuttingDown() const { return shuttingDown_; }

  // While a batch is open, new components wait: at its end each gets Awake then OnEnable, in
  // creation order. Scene builds and template instantiation run inside one.
  void BeginBatch();
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  // Where new objects go: the scene being built, else the active scene.
  Scene* TargetScene();

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Transform;
  friend class SceneManager;
  friend struct Routine::ChildAwaiter;
  friend class RoutineHandle;
  friend void Destroy(Object*, float);
  friend void DontDestroyOnLoad(GameObject*);

  struct SceneRequest {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation::State> op;
  };
  struct InvokeEntry {
    Behaviour* host;
    std::shared_ptr<Object::Life> life;
    std::string name;
    double due;
    float period;  // <= 0: once
    std::function<void()> fn;
    uint64_t seq;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    std::shared_ptr<Object::Life> life;
    double due;
  };

  enum Phase {
    kFrame,
    kSceneRequests,
    kStarts,
    kFixedUpdates,
    kUpdates,
    kInvokes,
    kRoutines,
    kLateUpdates,
    kEndOfFrameRoutines,
    kDestroys,
    kPhaseCount
  };
  struct ModuleEntry {
    std::type_index type;
    std::unique_ptr<WorldModule> module;
    std::string name;
    uint8_t hooks;
    std::array<ProfileStat, WorldModule::kHookCount> stats;
  };

  void AddModule(std::type_index type, std::unique_ptr<WorldModule> m, uint8_t hooks);
  template <typename Call>
  void RunModules(WorldModule::Hook hook, Call call);

  // Phases of the frame.
  void RunHeldFrame();
  void ApplySceneRequests();
  void RunStarts();
  void RunFixedSteps();
  void RunUpdates();
  void RunInvokes();
  void RunRoutines(bool endOfFrame);
  void RunLateUpdates();
  void RunDestroys();

  // Lifecycle plumbing.
  void Register(GameObject* go);
  void RegisterComponent(Component* c);
  void Activate(Component* c);  // Awake if needed, then OnEnable if enabled
  void CallEnable(Component* c);
  void CallDisable(Component* c);
  void OnHierarchyActiveChanged(GameObject* root, bool nowActive);
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  // The scene's roots of now, in creation order, with their children.
  void DestroyRootsOf(Scene& scene);
  void Unschedule(Component* c);
  void StopRoutinesOf(const Component* host);
  void StopRoutinesOfObject(const GameObject* go);
  bool ShouldRunHooks(const Component* c) const;
  void SafeCall(Component* c, void (Component::*hook)(), const char* what);
  template <typename List>
  void RunStartedHook(List& list, void (Component::*hook)(), const char* what);

  // Routines.
  std::shared_ptr<RoutineState> StartRoutine(Behaviour* host, Routine::Handle h);
  void Resume(const std::shared_ptr<RoutineState>& r);
  void Finish(RoutineState& r);
  bool WaitOver(const RoutineState& r, bool endOfFrame) const;

  // Scenes.
  Scene* LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(Scene* scene);
  Scene* NewScene(std::string name);
  void MoveSubtreeToScene(GameObject* root, Scene* scene);

  static World* current_;

  std::map<std::type_index, WorldModule*> modules_;
  std::vector<std::unique_ptr<ModuleEntry>> orderedModules_;
  // Per hook, the modules that override it, in order.
  std::array<std::vector<ModuleEntry*>, WorldModule::kHookCount> moduleHooks_;
  std::array<ProfileStat, kPhaseCount> phaseStats_;

  SlotList<GameObject, WorldObjectSlot, std::unique_ptr<GameObject>> objects_;
  // Each phase's components in creation order: those whose type overrides its hook (for
  // Start: those that override any per-frame hook and have not started yet).
  SlotList<Component, PhaseSlot<0>> starts_;
  SlotList<Component, PhaseSlot<1>> fixedUpdates_;
  SlotList<Component, PhaseSlot<2>> updates_;
  SlotList<Component, PhaseSlot<3>> lateUpdates_;
  std::vector<Component*> pendingAwake_;
  int batchDepth_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, load order
  std::unique_ptr<Scene> survivors_;            // objects that survive loads
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<SceneRequest> requests_;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  RoutineState* currentRoutine_ = nullptr;
  std::vector<InvokeEntry> invokes_;
  uint64_t invokeSeq_ = 0;
  std::vector<std::shared_ptr<Object::Life>> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;

  Event<bool> onPause_;
  Event<> onQuit_;
  bool quitDone_ = false;
  bool shuttingDown_ = false;

  float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0, levelLoadTime_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t frame_ = 0;
  bool inFixedStep_ = false;
  int holds_ = 0;
};

// The state the scheduler keeps for one started routine.
struct RoutineState {
  Routine::Handle handle;
  Behaviour* host = nullptr;
  std::shared_ptr<Object::Life> hostLife;
  bool running = false;  // inside resume right now
  bool done = false;
  bool stopRequested = false;
};

}  // namespace engine
