/*
 * Runs an animator controller on one object: parameters set by other code decide the transitions,
 * and Evaluate moves the states of each layer on, firing clip events and state behaviours on the
 * way. Bind builds the behaviours of a controller and Rebind puts parameters and layers at their
 * starting values; Play only leaves a request, which the layer takes up in its next pass.
 * Callbacks may rebind, disable or destroy the animator in the middle of a pass, so the steps that
 * run them return false when the pass has to stop, and their callers then leave the layer data
 * alone.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

using ParamType = AnimatorControllerParameterType;

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  Bind();
}

Animator::~Animator() = default;

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Bind();
}

void Animator::OnEnable() {
  // Registered with the module only once, however often the component is enabled.
  if (!registered_) {
    World::Current().Module<AnimationModule>().Add(this);
    registered_ = true;
  }
  // Set by OnDisable when the object went inactive. Switching off just the component does not set
  // it, so playback then resumes where it was.
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    Rebind();
  }
}

void Animator::OnDisable() {
  // Still enabled here means the object went inactive: start over when it shows again.
  if (enabled()) resetOnEnable_ = true;
}

// ---------------------------------------------------------------------------------------------
// Binding.

void Animator::Bind() {
  // During a pass a behaviour may be the very caller of this rebind, so the old instances are
  // parked in retired_ and freed when the pass ends.
  if (inPass_) {
    for (auto& layer : behaviours_) retired_.push_back(std::move(layer));
  }
  behaviours_.clear();
  // A raw pointer into the controller, valid as long as the controller is held; it is set together
  // with controller_ and null exactly when that is null.
  compiled_ = controller_ ? &controller_->compiled() : nullptr;
  if (controller_) {
    const auto& defs = controller_->layers();
    for (const AnimatorControllerLayer& layer : defs) {
      auto& states = behaviours_.emplace_back();
      for (const AnimatorState& s : layer.states) {
        // Every state gets a list, even an empty one, because Notify indexes by layer and state. A
        // factory that returns null or throws costs only its own behaviour.
        auto& list = states.emplace_back();
        for (const auto& make : s.behaviours) {
          try {
            if (auto b = make()) list.push_back(std::move(b));
          } catch (const std::exception& e) {
            Log::Error("Controller '{}': a behaviour of state '{}' failed to build: {}",
                       controller_->name(), s.name, e.what());
          } catch (...) {
            Log::Error("Controller '{}': a behaviour of state '{}' failed to build",
                       controller_->name(), s.name);
          }
        }
      }
    }
  }
  Rebind();
}

void Animator::Rebind() {
  // Tells a running pass that its layers are gone: StillRunning compares this number with the one
  // noted when the pass began.
  ++generation_;
  values_.clear();
  layers_.clear();
  ik_ = IKPose{};
  if (!compiled_) return;
  for (const AnimatorControllerParameter& p : controller_->parameters()) {
    Value v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset whatever default the controller gives it.
    v.b = p.type != ParamType::Trigger && p.defaultBool;
    values_.push_back(v);
  }
  const auto& defs = controller_->layers();
  for (size_t i = 0; i < compiled_->layers.size(); ++i) {
    LayerRun& l = layers_.emplace_back();
    l.current.state = compiled_->layers[i].defaultState;
    // The first layer starts at full weight and its authored weight is ignored; the others are
    // clamped to 0 to 1.
    l.weight = i == 0 ? 1.0f : std::clamp(defs[i].defaultWeight, 0.0f, 1.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// Parameters.

int Animator::CheckType(int index, std::string_view what, ParamType a, ParamType b) const {
  // Returns the index when the parameter has one of the two accepted types, otherwise -1. warned_
  // limits the warning to one per name, since such calls tend to come every frame.
  const ParamType t = controller_->parameters()[index].type;
  if (t == a || t == b) return index;
  if (warned_.insert(std::string("type:") + std::string(what)).second) {
    Log::Warning("Animator on '{}': parameter '{}' is of another type", gameObject().name(), what);
  }
  return -1;
}

// Turns a name into an index into values_, or -1 with a single warning. Getters answer -1 with
// false or zero and setters ignore it.
int Animator::Param(std::string_view name, ParamType a, ParamType b) const {
  if (!controller_) return -1;
  const int i = controller_->FindParameter(name);
  if (i >= 0) return CheckType(i, name, a, b);
  if (warned_.insert(std::string(name)).second) {
    Log::Warning("Animator on '{}': no parameter '{}'", gameObject().name(), name);
  }
  return -1;
}

int Animator::Param(int id, ParamType a, ParamType b) const {
  if (!compiled_) return -1;
  const auto& hashes = compiled_->parameterHashes;
  // The hashes lie in the same order as the controller's parameters, so a position here is also
  // the parameter index.
  for (size_t i = 0; i < hashes.size(); ++i) {
    if (hashes[i] == id)
      return CheckType(static_cast<int>(i), controller_->parameters()[i].name, a, b);
  }
  const std::string key = "#" + std::to_string(id);
  if (warned_.insert(key).second) {
    Log::Warning("Animator on '{}': no parameter with id {}", gameObject().name(), id);
  }
  return -1;
}

// Closes the gap to `value` exponentially, by 1 - e^(-deltaTime / dampTime). From 0 towards 10
// with both times at 0.5, one call gives about 6.32, and two calls of 0.25 give the same, so the
// result does not depend on the frame rate. Without a damp time the value is set at once; with
// one, a deltaTime of zero or less changes nothing.
void Animator::Damp(int i, float value, float dampTime, float deltaTime) {
  if (i < 0) return;
  float& v = values_[i].f;
  if (dampTime <= 0.0f) {
    v = value;
  } else if (deltaTime > 0.0f) {
    v += (value - v) * static_cast<float>(-std::expm1(-static_cast<double>(deltaTime) / dampTime));
  }
}

// Triggers share the bool storage, so they can be read and written as bools too.
bool Animator::GetBool(std::string_view n) const {
  const int i = Param(n, ParamType::Bool, ParamType::Trigger);
  return i >= 0 && values_[i].b;
}
void Animator::SetBool(std::string_view n, bool value) {
  if (int i = Param(n, ParamType::Bool, ParamType::Trigger); i >= 0) values_[i].b = value;
}
float Animator::GetFloat(std::string_view n) const {
  const int i = Param(n, ParamType::Float, ParamType::Float);
  return i >= 0 ? values_[i].f : 0.0f;
}
void Animator::SetFloat(std::string_view n, float value) {
  Damp(Param(n, ParamType::Float, ParamType::Float), value, 0.0f, 0.0f);
}
void Animator::SetFloat(std::string_view n, float value, float dampTime, float deltaTime) {
  Damp(Param(n, ParamType::Float, ParamType::Float), value, dampTime, deltaTime);
}
int Animator::GetInteger(std::string_view n) const {
  const int i = Param(n, ParamType::Int, ParamType::Int);
  return i >= 0 ? values_[i].i : 0;
}
void Animator::SetInteger(std::string_view n, int value) {
  if (int i = Param(n, ParamType::Int, ParamType::Int); i >= 0) values_[i].i = value;
}
// The trigger stays set until a transition that tests it is taken, or until it is cleared by hand
// or by a rebind.
void Animator::SetTrigger(std::string_view n) {
  if (int i = Param(n, ParamType::Trigger, ParamType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
  if (int i = Param(n, ParamType::Trigger, ParamType::Trigger); i >= 0) values_[i].b = false;
}

bool Animator::GetBool(int id) const {
  const int i = Param(id, ParamType::Bool, ParamType::Trigger);
  return i >= 0 && values_[i].b;
}
void Animator::SetBool(int id, bool value) {
  if (int i = Param(id, ParamType::Bool, ParamType::Trigger); i >= 0) values_[i].b = value;
}
float Animator::GetFloat(int id) const {
  const int i = Param(id, ParamType::Float, ParamType::Float);
  return i >= 0 ? values_[i].f : 0.0f;
}
void Animator::SetFloat(int id, float value) {
  Damp(Param(id, ParamType::Float, ParamType::Float), value, 0.0f, 0.0f);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  Damp(Param(id, ParamType::Float, ParamType::Float), value, dampTime, deltaTime);
}
int Animator::GetInteger(int id) const {
  const int i = Param(id, ParamType::Int, ParamType::Int);
  return i >= 0 ? values_[i].i : 0;
}
void Animator::SetInteger(int id, int value) {
  if (int i = Param(id, ParamType::Int, ParamType::Int); i >= 0) values_[i].i = value;
}
void Animator::SetTrigger(int id) {
  if (int i = Param(id, ParamType::Trigger, ParamType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(int id) {
  if (int i = Param(id, ParamType::Trigger, ParamType::Trigger); i >= 0) values_[i].b = false;
}

// ---------------------------------------------------------------------------------------------
// Layers and states.

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

// Logs an error on each call with a bad layer. Without a controller there are no layers, so each
// index fails here and the callers never reach the null controller.
bool Animator::ValidLayer(int layer, const char* what) const {
  if (layer >= 0 && layer < layerCount()) return true;
  Log::Error("Animator on '{}': {} of layer {}, which does not exist", gameObject().name(), what,
             layer);
  return false;
}

std::string Animator::GetLayerName(int layer) const {
  return ValidLayer(layer, "name") ? controller_->layers()[layer].name : std::string();
}

// An unknown name gives -1 without a log entry, so this can serve as a test.
int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (controller_->layers()[i].name == name) return i;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer, "weight") ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (ValidLayer(layer, "weight")) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

const AnimatorState& Animator::StateDef(int layer, int state) const {
  return controller_->layers()[layer].states[state];
}

// The authored speed times the speed parameter, if the state has one. It is read afresh at each
// step, so changing the parameter takes effect in mid-state; a negative product plays backwards.
float Animator::StateSpeed(int layer, int state) const {
  const int p = compiled_->layers[layer].states[state].speedParameter;
  return StateDef(layer, state).speed * (p >= 0 ? values_[p].f : 1.0f);
}

// A state without a clip counts as one second long, which keeps the division in EvaluateLayer
// valid and makes its normalized time equal to seconds.
float Animator::StateLength(int layer, int state) const {
  const auto& clip = StateDef(layer, state).clip;
  return clip ? clip->length() : 1.0f;
}

// Describes a run as it stands now; a layer without a state gives the default info.
AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
  AnimatorStateInfo info;
  if (run.state < 0) return info;
  const AnimatorState& def = StateDef(layer, run.state);
  const AnimatorController::State& cs = compiled_->layers[layer].states[run.state];
  info.name = def.name;
  info.fullPath = cs.fullPath;
  info.id = cs.id;
  info.nameHash = cs.nameHash;
  info.normalizedTime = static_cast<float>(run.time);
  info.speed = def.speed;
  info.speedMultiplier = cs.speedParameter >= 0 ? values_[cs.speedParameter].f : 1.0f;
  const float s = std::fabs(info.speed * info.speedMultiplier);
  // The length in real playing time: a 2 second clip at speed -2 with a multiplier of 2 gives 2 /
  // 4 = 0.5. At speed 0 the plain length is given instead of dividing by zero.
  info.length = s > 0.0f ? StateLength(layer, run.state) / s : StateLength(layer, run.state);
  info.loop = def.clip && def.clip->loop();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return ValidLayer(layer, "state info") ? Info(layer, layers_[layer].current)
                                         : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer, "next state info") || !layers_[layer].inTransition) return {};
  return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return ValidLayer(layer, "transition") && layers_[layer].inTransition;
}

// Matches either the bare state name or the full path. The callers must have checked compiled_ and
// the layer first.
int Animator::FindState(int layer, std::string_view name) const {
  const auto& states = compiled_->layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (StateDef(layer, static_cast<int>(i)).name == name || states[i].fullPath == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Animator::FindStateById(int layer, int id) const {
  const auto& states = compiled_->layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].id == id || states[i].nameHash == id) return static_cast<int>(i);
  }
  return -1;
}

// Unlike the other layer queries, this answers false for a bad layer without logging an error.
bool Animator::HasState(int layer, int stateId) const {
  return layer >= 0 && layer < layerCount() && FindStateById(layer, stateId) >= 0;
}

// Only notes the wish, so Play can be called from a callback without changing the layer under the
// running pass. A second request before the next pass replaces the first.
void Animator::RequestPlay(int layer, int state, float normalizedTime) {
  LayerRun& l = layers_[layer];
  l.playPending = true;
  l.playState = state;
  l.playTime = normalizedTime;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (compiled_) {
    // A negative layer searches them all from 0 upwards, and the first match wins, so a name used
    // in several layers plays in the lowest one.
    for (int li = 0; li < layerCount(); ++li) {
      if (layer >= 0 && li != layer) continue;
      if (const int s = FindState(li, state); s >= 0) {
        RequestPlay(li, s, normalizedTime);
        return;
      }
    }
  }
  Log::Warning("Animator on '{}': no state '{}' to play", gameObject().name(), state);
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
  if (compiled_) {
    for (int li = 0; li < layerCount(); ++li) {
      if (layer >= 0 && li != layer) continue;
      if (const int s = FindStateById(li, stateId); s >= 0) {
        RequestPlay(li, s, normalizedTime);
        return;
      }
    }
  }
  Log::Warning("Animator on '{}': no state with id {} to play", gameObject().name(), stateId);
}

// ---------------------------------------------------------------------------------------------
// Transitions.

bool Animator::ExitTimeReached(int layer, int state, const AnimatorController::Transition& t,
                               double prev, double now, bool fromStart) const {
  // Without an exit time, the conditions alone decide.
  if (!t.hasExitTime) return true;
  const double e = t.exitTime;
  const auto& clip = StateDef(layer, state).clip;
  if (clip && clip->loop() && e < 1.0) {
    // Once a pass, at that fraction of it; a state that starts right on it (exit time 0, or an
    // offset equal to it) takes it at its first pass rather than a whole pass later.
    if (now < e) return false;
    // With exit time 0 and a step from 0 to 0.1, ceil(0) <= floor(0.1) holds and the transition is
    // open; the strict test below would see no change of floor and wait a whole pass.
    if (fromStart) return std::ceil(prev - e) <= std::floor(now - e);
    // True when the step crossed the exit point in some pass: with exit time 0.75, going from 1.7
    // to 1.8 moves the floor from 0 to 1.
    return std::floor(now - e) > std::floor(prev - e);
  }
  // For clips that do not loop, or exit times of 1 or more, the gate stays open once passed, so
  // the conditions may come true later.
  return now >= e;
}

// All conditions must hold, so a transition without conditions passes. Values are compared as
// floats, with bools and triggers counting as 1 or 0.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  const auto& params = controller_->parameters();
  for (const AnimatorController::Condition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const ParamType type = params[c.parameter].type;
    const float number = type == ParamType::Int     ? static_cast<float>(v.i)
                         : type == ParamType::Float ? v.f
                                                    : (v.b ? 1.0f : 0.0f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = number != 0.0f; break;
      case AnimatorConditionMode::IfNot: ok = number == 0.0f; break;
      case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
      case AnimatorConditionMode::Less: ok = number < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// The first match wins, so the order in the controller is the priority, and any-state transitions
// come before those of the current state. The pointer leads into the compiled tables, which
// Evaluate keeps alive for the pass.
const AnimatorController::Transition* Animator::FindTransition(int layer, double prev, double now,
                                                               bool fromStart) const {
  const int cur = layers_[layer].current.state;
  const AnimatorController::Layer& cl = compiled_->layers[layer];
  for (const auto& t : cl.anyState) {
    if (!t.canTransitionToSelf && t.to == cur) continue;
    if (ExitTimeReached(layer, cur, t, prev, now, fromStart) && ConditionsHold(t)) return &t;
  }
  for (const auto& t : cl.states[cur].transitions) {
    if (ExitTimeReached(layer, cur, t, prev, now, fromStart) && ConditionsHold(t)) return &t;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The animation pass.

bool Animator::StillRunning() const {
  // False once a callback has rebound the animator or has disabled or destroyed it or its object.
  // After that, references to layers may be dangling.
  return generation_ == passGeneration_ && isActiveAndEnabled() && !destroyPending() &&
         !gameObject().destroyPending();
}

// Calls the behaviours of the run's state in order. An exception is logged and the next behaviour
// still runs; false means that the pass must end.
bool Animator::Notify(Call call, int layer, const StateRun& run) {
  // Copy the list: a behaviour may rebind the controller, which retires these instances.
  std::vector<StateMachineBehaviour*> list;
  for (const auto& b : behaviours_[layer][run.state]) list.push_back(b.get());
  if (list.empty()) return true;
  // Taken once before the calls, so all behaviours see the same values even if one changes a
  // parameter.
  const AnimatorStateInfo info = Info(layer, run);
  for (StateMachineBehaviour* b : list) {
    try {
      switch (call) {
        case Call::Enter: b->OnStateEnter(*this, info, layer); break;
        case Call::Update: b->OnStateUpdate(*this, info, layer); break;
        case Call::Exit: b->OnStateExit(*this, info, layer); break;
      }
    } catch (const std::exception& e) {
      Log::Error("State behaviour of '{}' on '{}' failed: {}", info.fullPath, gameObject().name(),
                 e.what());
    } catch (...) {
      Log::Error("State behaviour of '{}' on '{}' failed", info.fullPath, gameObject().name());
    }
    if (!StillRunning()) return false;
  }
  return true;
}

// Fires the clip events between two normalized times. False means that a handler ended the pass;
// having no clip or no events counts as success.
bool Animator::FireEvents(int layer, const StateRun& run, double from, double to,
                          bool includeFrom) {
  // Held here: a handler may swap the controller that owns the clip.
  const std::shared_ptr<const AnimationClip> clip = StateDef(layer, run.state).clip;
  if (!clip || clip->events().empty()) return true;
  const double len = clip->length();
  // Events are timed in seconds: from 0.4 to 0.6 of a 2 second clip is the window from 0.8 to 1.2.
  ForEachEventInWindow(*clip, from * len, to * len, includeFrom, [&](const AnimationEvent& e) {
    if (!DeliverAnimationEvent(gameObject(), e) &&
        warned_.insert("event:" + e.functionName).second) {
      Log::Warning("Animation event '{}' of clip '{}' has no receiver on '{}'", e.functionName,
                   clip->name(), gameObject().name());
    }
    return StillRunning();
  });
  return StillRunning();
}

bool Animator::ApplyPlay(int layer) {
  LayerRun& l = layers_[layer];
  // Cleared before the callbacks, so that a Play made by one of them survives for the next pass.
  l.playPending = false;
  const int target = l.playState;
  const float t = l.playTime;
  // A negative time means no restart. The target is already current, so it plays on, and a
  // transition away from it is dropped with an exit for the state that was coming in.
  if (t < 0.0f && target == l.current.state) {
    if (!l.inTransition) return true;
    const StateRun leaving = l.next;
    l.inTransition = false;
    l.next = {};
    return Notify(Call::Exit, layer, leaving);
  }
  // The target is already blending in, so the blend is cut short and the state keeps its progress.
  if (t < 0.0f && l.inTransition && target == l.next.state) {
    const StateRun leaving = l.current;
    l.current = l.next;
    l.inTransition = false;
    l.next = {};
    return Notify(Call::Exit, layer, leaving);
  }
  // Copies, because the layer is switched before the exits are notified; callbacks then see the
  // new state.
  const StateRun oldCurrent = l.current, oldNext = l.next;
  const bool hadNext = l.inTransition;
  // Not entered yet: EvaluateLayer does that in the same pass. So a Play notifies the exit before
  // the enter, whereas a transition enters its target first.
  l.current = {target, t < 0.0f ? 0.0 : static_cast<double>(t), false};
  l.next = {};
  l.inTransition = false;
  if (hadNext && oldNext.entered && !Notify(Call::Exit, layer, oldNext)) return false;
  // A state that was replaced before its first pass never had an enter, so it gets no exit.
  if (oldCurrent.state >= 0 && oldCurrent.entered) return Notify(Call::Exit, layer, oldCurrent);
  return true;
}

// One step of a layer. It adds the local root motion to rootStep and returns false when a callback
// ended the pass, after which `l` must not be used.
bool Animator::EvaluateLayer(int layer, float dt, Vec3& rootStep) {
  LayerRun& l = layers_[layer];
  if (l.playPending && !ApplyPlay(layer)) return false;
  if (l.current.state < 0) return true;

  // A state entered now starts at its offset and plays from the next pass.
  if (!l.current.entered) {
    l.current.entered = true;
    // A copy, as a callback that rebinds clears layers_ while the run is still in use.
    const StateRun run = l.current;
    if (!Notify(Call::Enter, layer, run)) return false;
    // A window of zero width with its start included, so just the events lying exactly on the
    // starting offset fire.
    return FireEvents(layer, run, run.time, run.time, true);
  }

  auto advance = [&](StateRun& run) {
    const double prev = run.time;
    run.advanced = true;
    // Time is kept as a fraction of the clip: 0.1 seconds at speed 1 in a 2 second clip adds 0.05.
    run.time += dt * StateSpeed(layer, run.state) / StateLength(layer, run.state);
    return prev;
  };
  auto rootOf = [&](const StateRun& run) {
    return StateDef(layer, run.state).rootVelocity * (dt * StateSpeed(layer, run.state));
  };

  if (l.inTransition) {
    const double prevA = advance(l.current), prevB = advance(l.next);
    // The absolute value lets a blend finish even when the animator plays backwards.
    l.elapsed += std::fabs(dt);
    // Share of the incoming state: 0.1 seconds into a blend of 0.25 gives 0.4, so the root motion
    // is 60% old and 40% new.
    const float w = l.duration > 0.0f ? std::min(1.0f, l.elapsed / l.duration) : 1.0f;
    rootStep += rootOf(l.current) * (1.0f - w) + rootOf(l.next) * w;
    const StateRun a = l.current, b = l.next;
    if (!FireEvents(layer, a, prevA, a.time, false)) return false;
    if (!FireEvents(layer, b, prevB, b.time, false)) return false;
    // The blend is over: the incoming state becomes current before the old one is told to exit.
    // Transitions are not searched during a blend, nor in this last step of it.
    if (l.elapsed >= l.duration) {
      l.current = l.next;
      l.next = {};
      l.inTransition = false;
      if (!Notify(Call::Exit, layer, a)) return false;
      return Notify(Call::Update, layer, l.current);
    }
    if (!Notify(Call::Update, layer, a)) return false;
    return Notify(Call::Update, layer, b);
  }

  // Must be read before advance, which sets the flag.
  const bool fromStart = !l.current.advanced;
  const double prev = advance(l.current);
  rootStep += rootOf(l.current);
  const StateRun source = l.current;
  if (!FireEvents(layer, source, prev, source.time, false)) return false;

  const AnimatorController::Transition* t = FindTransition(layer, prev, source.time, fromStart);
  if (!t) return Notify(Call::Update, layer, source);

  // Uses up only the triggers that the taken transition tests. This comes before the callbacks, so
  // a trigger set again by one of them is kept.
  for (const AnimatorController::Condition& c : t->conditions) {
    if (controller_->parameters()[c.parameter].type == ParamType::Trigger) {
      values_[c.parameter].b = false;
    }
  }
  const StateRun dest{t->to, static_cast<double>(t->offset), true};
  // Without a duration the switch is immediate, and the root motion of this step has already come
  // from the old state.
  if (t->duration <= 0.0f) {
    l.current = dest;
    if (!Notify(Call::Enter, layer, dest)) return false;
    if (!FireEvents(layer, dest, dest.time, dest.time, true)) return false;
    return Notify(Call::Exit, layer, source);
  }
  // The blend is set up before the enter call, so a behaviour asking about the transition already
  // sees it. The new state starts to advance in the next pass.
  l.next = dest;
  l.inTransition = true;
  l.elapsed = 0.0f;
  l.duration = t->duration;
  if (!Notify(Call::Enter, layer, dest)) return false;
  if (!FireEvents(layer, dest, dest.time, dest.time, true)) return false;
  return Notify(Call::Update, layer, source);
}

void Animator::RunIK() {
  const auto& defs = controller_->layers();
  bool any = false;
  for (int i = 0; i < layerCount(); ++i) any = any || defs[i].ikPass;
  if (!any) return;

  const Transform& t = transform();
  // Goals, weights and look-at are reset in each pass, so handlers must set again whatever should
  // stay in force.
  ik_ = IKPose{};
  for (IKGoal& g : ik_.goals) {
    g.position = t.position();
    g.rotation = t.rotation();
  }
  ik_.bodyPosition = t.position();
  ik_.bodyRotation = t.rotation();
  ik_.lookAtPosition = t.position() + t.forward();

  for (int i = 0; i < layerCount(); ++i) {
    if (!defs[i].ikPass) continue;
    // Collected anew for each layer, as a handler may add or destroy components.
    std::vector<Ref<Component>> comps;
    for (const auto& c : gameObject().components()) comps.emplace_back(c.get());
    for (const auto& r : comps) {
      Component* c = r.get();
      if (!c || c->destroyPending() || !c->awoken() || !c->IsEnabledSelf()) continue;
      try {
        c->OnAnimatorIK(i);
      } catch (const std::exception& e) {
        Log::Error("OnAnimatorIK of '{}' failed: {}", gameObject().name(), e.what());
      } catch (...) {
        Log::Error("OnAnimatorIK of '{}' failed", gameObject().name());
      }
      if (!StillRunning()) return;
    }
  }
}

void Animator::Evaluate(float dt) {
  // The inPass_ test makes a call from inside a callback do nothing instead of nesting passes.
  if (!compiled_ || layers_.empty() || inPass_) return;
  inPass_ = true;
  passGeneration_ = generation_;
  // Keeps the controller (and so the compiled tables) alive if a handler swaps it.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  const float scaled = dt * speed_;
  Vec3 root(0.0f);
  bool ok = true;
  for (int i = 0; i < layerCount() && ok; ++i) {
    Vec3 step(0.0f);
    ok = EvaluateLayer(i, scaled, step);
    // Only the first layer moves the object; the root motion of the others is computed but
    // dropped.
    if (i == 0) root = step;
  }
  if (ok && applyRootMotion_ && root != Vec3(0.0f)) {
    Transform& t = transform();
    // The step is in the object's own space, so it is turned by the rotation first: one unit
    // forward follows wherever the object faces.
    t.position(t.position() + t.rotation() * root);
  }
  if (ok) RunIK();
  // Reached on stopped passes too, so the flag never sticks; with no callback left running, the
  // parked behaviours can be freed.
  inPass_ = false;
  retired_.clear();
}

// ---------------------------------------------------------------------------------------------
// Inverse kinematics.

namespace {
// The goals are indexed by the enum's numeric value, so its values must match the size and order
// of the array.
IKGoal& GoalOf(IKPose& p, AvatarIKGoal g) { return p.goals[static_cast<int>(g)]; }
const IKGoal& GoalOf(const IKPose& p, AvatarIKGoal g) { return p.goals[static_cast<int>(g)]; }
float Weight(float w) { return std::clamp(w, 0.0f, 1.0f); }
}  // namespace

void Animator::SetIKPosition(AvatarIKGoal g, const Vec3& p) { GoalOf(ik_, g).position = p; }
Vec3 Animator::GetIKPosition(AvatarIKGoal g) const { return GoalOf(ik_, g).position; }
void Animator::SetIKRotation(AvatarIKGoal g, const Quat& q) { GoalOf(ik_, g).rotation = q; }
Quat Animator::GetIKRotation(AvatarIKGoal g) const { return GoalOf(ik_, g).rotation; }
// Weights are clamped to 0 to 1 when set, so the getters return values within that range.
void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) {
  GoalOf(ik_, g).positionWeight = Weight(w);
}
float Animator::GetIKPositionWeight(AvatarIKGoal g) const { return GoalOf(ik_, g).positionWeight; }
void Animator::SetIKRotationWeight(AvatarIKGoal g, float w) {
  GoalOf(ik_, g).rotationWeight = Weight(w);
}
float Animator::GetIKRotationWeight(AvatarIKGoal g) const { return GoalOf(ik_, g).rotationWeight; }
void Animator::SetLookAtPosition(const Vec3& p) { ik_.lookAtPosition = p; }
void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
  ik_.lookAt = {Weight(weight), Weight(body), Weight(head), Weight(eyes), Weight(clamp)};
}

}  // namespace engine
