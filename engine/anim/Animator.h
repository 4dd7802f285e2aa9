#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AvatarIK.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

// Plays an animation controller on its object. Once a frame, after LateUpdate, the animation
// pass advances every layer in scaled time: it enters, updates and exits states and calls
// their behaviours, takes transitions, fires clip events, moves the object by root motion and
// runs OnAnimatorIK on the object's components for layers with an IK pass. So parameters set
// anywhere in a frame (Update, routines, LateUpdate) are seen by that frame's pass.
//
// Disabling the animator holds its state, time and parameters; deactivating its object resets
// it, so it starts over from the default states when the object shows again. Unknown parameter
// names are reported once each and otherwise ignored.
class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Binds the controller: fresh behaviours, default parameters, default states.
  void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  // Multiplies the playback speed of every layer.
  float speed() const { return speed_; }
  void speed(float v) { speed_ = v; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void applyRootMotion(bool v) { applyRootMotion_ = v; }

  // Parameters, by name or by StringToHash(name).
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // Moves the value towards `value` as a first-order lag with time constant `dampTime`:
  // v += (value - v) * (1 - exp(-deltaTime / dampTime)). A damp time of 0 sets it at once.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(int id) const;
  void SetBool(int id, bool value);
  float GetFloat(int id) const;
  void SetFloat(int id, float value);
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  int GetInteger(int id) const;
  void SetInteger(int id, int value);
  void SetTrigger(int id);
  void ResetTrigger(int id);
  static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a transition is blending into; an empty info outside transitions.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateId) const;

  // Switches to the state (by name, full path or id) at the next animation pass, cutting any
  // transition; the state restarts at `normalizedTime`, or, when that is negative, at 0 unless
  // it is already playing. Layer -1 searches every layer. A missing state is reported and ignored.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateId, int layer = -1, float normalizedTime = kKeepTime);
  // Back to the default states at time 0 with the parameters at their defaults. No state
  // behaviour is called; the default states are entered at the next pass.
  void Rebind();

  // Inverse-kinematics goals (see IKPose for their life within a pass).
  void SetIKPosition(AvatarIKGoal goal, const Vec3& position);
  Vec3 GetIKPosition(AvatarIKGoal goal) const;
  void SetIKRotation(AvatarIKGoal goal, const Quat& rotation);
  Quat GetIKRotation(AvatarIKGoal goal) const;
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  void SetLookAtPosition(const Vec3& position);
  Vec3 lookAtPosition() const { return ik_.lookAtPosition; }
  void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f, float eyes = 0.0f,
                       float clamp = 0.5f);
  const LookAtWeights& lookAtWeights() const { return ik_.lookAt; }
  Vec3 bodyPosition() const { return ik_.bodyPosition; }
  void bodyPosition(const Vec3& p) { ik_.bodyPosition = p; }
  Quat bodyRotation() const { return ik_.bodyRotation; }
  void bodyRotation(const Quat& q) { ik_.bodyRotation = q; }

  // The first (or every) state behaviour of type T in this animator.
  template <typename T>
  T* GetBehaviour() const {
    for (const auto& layer : behaviours_)
      for (const auto& state : layer)
        for (const auto& b : state)
          if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& layer : behaviours_)
      for (const auto& state : layer)
        for (const auto& b : state)
          if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }

  // One animation pass of `dt` scaled seconds (the animation module calls this once a frame).
  void Evaluate(float dt);

  static constexpr float kKeepTime = -1.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct StateRun {
    int state = -1;
    double time = 0.0;  // normalized
    bool entered = false;
    bool advanced = false;  // has played since it started
  };
  struct LayerRun {
    StateRun current;
    StateRun next;
    bool inTransition = false;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float weight = 1.0f;
    bool playPending = false;
    int playState = -1;
    float playTime = kKeepTime;
  };
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  enum class Call { Enter, Update, Exit };

  void Bind();
  int Param(std::string_view name, AnimatorControllerParameterType a,
            AnimatorControllerParameterType b) const;
  int Param(int id, AnimatorControllerParameterType a, AnimatorControllerParameterType b) const;
  int CheckType(int index, std::string_view what, AnimatorControllerParameterType a,
                AnimatorControllerParameterType b) const;
  void Damp(int index, float value, float dampTime, float deltaTime);
  bool ValidLayer(int layer, const char* what) const;
  int FindState(int layer, std::string_view name) const;
  int FindStateById(int layer, int id) const;
  void RequestPlay(int layer, int state, float normalizedTime);

  const AnimatorState& StateDef(int layer, int state) const;
  float StateSpeed(int layer, int state) const;
  float StateLength(int layer, int state) const;
  AnimatorStateInfo Info(int layer, const StateRun& run) const;
  // `fromStart`: prev is where the state started, so a crossing exactly at prev counts.
  bool ExitTimeReached(int layer, int state, const AnimatorController::Transition& t, double prev,
                       double now, bool fromStart) const;
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  const AnimatorController::Transition* FindTransition(int layer, double prev, double now,
                                                       bool fromStart) const;

  // Each returns false when the pass must stop (the animator went away, off or was rebound).
  bool EvaluateLayer(int layer, float dt, Vec3& rootStep);
  bool ApplyPlay(int layer);
  bool Notify(Call call, int layer, const StateRun& run);
  bool FireEvents(int layer, const StateRun& run, double from, double to, bool includeFrom);
  bool StillRunning() const;
  void RunIK();

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorController::Compiled* compiled_ = nullptr;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  // [layer][state] -> this animator's behaviour instances.
  std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours_;
  IKPose ik_;
  float speed_ = 1.0f;
  bool applyRootMotion_ = true;
  bool registered_ = false;
  bool resetOnEnable_ = false;
  // Changes whenever the runtime state is rebuilt, so a pass in progress knows to stop.
  uint64_t generation_ = 0;
  uint64_t passGeneration_ = 0;
  bool inPass_ = false;
  // Behaviours replaced while one of them was running; freed when the pass ends.
  std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> retired_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
