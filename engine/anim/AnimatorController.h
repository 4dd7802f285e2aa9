#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; Greater / Less a float or int against the threshold;
// Equals / NotEqual an int (or float) against it.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// A way from one state to another. It is taken when every condition holds and, with an exit
// time, once the source has played that far: below 1 on a looping state, at that fraction of
// each pass; otherwise from that normalized time on. Taking it consumes the triggers in its
// conditions. A transition with neither conditions nor exit time is never taken (a content
// error, logged when the controller is first used).
struct AnimatorStateTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // Blend time in seconds: the destination enters when the transition starts and the source
  // exits when it ends.
  float duration = 0.0f;
  // Normalized time at which the destination starts.
  float offset = 0.0f;
  // For transitions from any state: whether the current state may restart itself.
  bool canTransitionToSelf = true;

  AnimatorStateTransition& If(std::string parameter);
  AnimatorStateTransition& IfNot(std::string parameter);
  AnimatorStateTransition& Greater(std::string parameter, float threshold);
  AnimatorStateTransition& Less(std::string parameter, float threshold);
  AnimatorStateTransition& Equals(std::string parameter, int value);
  AnimatorStateTransition& NotEqual(std::string parameter, int value);
  AnimatorStateTransition& ExitTime(float normalizedTime);
  AnimatorStateTransition& Duration(float seconds);
};

// A state of a layer: what it plays and how fast, how it moves the object (root motion) and
// the behaviours attached to it.
struct AnimatorState {
  std::string name;
  std::string fullPath;  // empty: "<layer>.<name>"
  int id = 0;            // 0: Animator::StringToHash(full path)
  // None: an empty state, one second a pass, not looping.
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  // A float parameter that multiplies the speed; empty for none.
  std::string speedParameter;
  // Root motion: metres per second along the object's own axes at speed 1.
  Vec3 rootVelocity{0.0f};

  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  std::vector<BehaviourFactory> behaviours;

  // Attaches a behaviour of type T, set up by `configure` in each animator that binds it.
  template <typename T>
  AnimatorState& AddBehaviour(std::function<void(T&)> configure = {}) {
    behaviours.push_back([configure]() -> std::unique_ptr<StateMachineBehaviour> {
      auto b = std::make_unique<T>();
      if (configure) configure(*b);
      return b;
    });
    return *this;
  }
};

// One state machine of a controller. States and transitions are kept in deques, so the
// references that the Add methods return stay valid.
struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  // Whether OnAnimatorIK runs for this layer.
  bool ikPass = false;
  std::string defaultState;  // empty: the first state
  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> transitions;

  AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = {});
  AnimatorStateTransition& AddTransition(std::string from, std::string to);
  AnimatorStateTransition& AddAnyStateTransition(std::string to);
};

// An animation controller asset: parameters and layers of states. Build it completely, then
// share it (const) between any number of animators; it is checked and indexed on first use,
// and later changes are not seen.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType t);
  AnimatorControllerParameter& AddFloat(std::string name, float value = 0.0f);
  AnimatorControllerParameter& AddInt(std::string name, int value = 0);
  AnimatorControllerParameter& AddBool(std::string name, bool value = false);
  AnimatorControllerParameter& AddTrigger(std::string name);
  AnimatorControllerLayer& AddLayer(std::string name);

  const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }

  // The controller with names resolved to indices.
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime, duration, offset;
    bool canTransitionToSelf;
  };
  struct State {
    std::string fullPath;
    int id, nameHash;
    int speedParameter;  // -1: none
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState;  // -1: the layer has no state
  };
  struct Compiled {
    std::vector<Layer> layers;
    std::vector<int> parameterHashes;
  };
  const Compiled& compiled() const;
  // Index of the parameter of that name, -1 when there is none.
  int FindParameter(std::string_view name) const;

 private:
  void Compile() const;

  std::string name_;
  std::deque<AnimatorControllerParameter> parameters_;
  std::deque<AnimatorControllerLayer> layers_;
  mutable std::unique_ptr<Compiled> compiled_;
};

// A stable 32-bit hash of a name (CRC-32), for parameter and state ids.
int StringToHash(std::string_view s);

}  // namespace engine
