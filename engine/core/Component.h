#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;
class Object;
void Destroy(Object* object, float delay);

// A part of one game object. Every lifecycle hook is virtual and empty; the world calls them in
// the frame order. Hooks run only while the object is active in the hierarchy (and, for a
// behaviour, enabled); Awake once, on the first activation; Start once, before the first
// FixedUpdate or Update. The frame's phases walk only the components whose type overrides the
// phase's hook, so a component that overrides none of Start, FixedUpdate, Update and LateUpdate
// costs nothing per frame (and never reads as started).
class Component : public Object {
 public:
  // The per-frame hooks a component type overrides.
  enum FrameHook : uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };
  template <typename T>
  static constexpr uint8_t FrameHooksOf();

  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Whether the world calls this component's hooks (behaviours add an enabled flag).
  virtual bool IsEnabledSelf() const { return true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  virtual void OnAnimatorIK(int /*layer*/) {}

  // A handler that GameObject::SendMessage(name, arg) reaches.
  using MessageHandler = std::function<void(const std::any&)>;
  void RegisterMessage(std::string name, MessageHandler handler);
  // Calls the handler registered under `name`; false when there is none.
  bool ReceiveMessage(const std::string& name, const std::any& arg);

  template <typename T>
  T* GetComponent() const;

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  friend void Destroy(Object*, float);

  GameObject* gameObject_ = nullptr;
  std::map<std::string, MessageHandler, std::less<>> messages_;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool pendingAwake_ = false;   // created inside a batch that has not ended
  bool destroyPending_ = false;
  // The object's own flag, kept here so that a phase walk reads no other memory per call.
  bool objectDestroyPending_ = false;
  uint8_t frameHooks_ = 0;
  // Positions in the world's phase lists (Start, FixedUpdate, Update, LateUpdate).
  uint32_t phaseSlots_[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  template <int>
  friend struct PhaseSlot;
};

// A component's position in the world's list for phase `Index`.
template <int Index>
struct PhaseSlot {
  static uint32_t& Get(Component& c) { return c.phaseSlots_[Index]; }
};

namespace detail {
// Name lookup finds the most derived declaration, so &T::Update is Component's own hook only
// when nothing between Component and T overrides it. A hook that can't be named here (private
// or overloaded) counts as overridden.
using Hook = void (Component::*)();
template <typename T>
concept InheritsStart = std::same_as<decltype(&T::Start), Hook>;
template <typename T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), Hook>;
template <typename T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), Hook>;
template <typename T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), Hook>;
}  // namespace detail

template <typename T>
constexpr uint8_t Component::FrameHooksOf() {
  return (detail::InheritsStart<T> ? 0 : kStart) |
         (detail::InheritsFixedUpdate<T> ? 0 : kFixedUpdate) |
         (detail::InheritsUpdate<T> ? 0 : kUpdate) |
         (detail::InheritsLateUpdate<T> ? 0 : kLateUpdate);
}

// A component with an enabled flag, timed routines and invokes.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void enabled(bool value);
  bool IsEnabledSelf() const override { return enabled_; }
  bool isActiveAndEnabled() const;

  // Runs the routine to its first wait at once; refused (with a warning) on an inactive object.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Invokes by name; several pending invokes of one name may coexist. They run in scaled time
  // and keep running while the object is inactive; they end with this component.
  void Invoke(std::string name, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string name, float first, float period, std::function<void()> fn);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 private:
  bool enabled_ = true;
};

// A component that lives on a game object but has no behaviour of its own (data holders).
using MonoBehaviour = Behaviour;

}  // namespace engine
