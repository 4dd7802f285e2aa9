#pragma once

#include <any>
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
// FixedUpdate or Update.
class Component : public Object {
 public:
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
};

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
