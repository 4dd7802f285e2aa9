#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A named object in a scene with a transform and an ordered list of components. Create with
// GameObject::Create; it joins the scene being built, or else the active scene.
class GameObject : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  const std::string& tag() const { return tag_; }
  void tag(std::string value) { tag_ = std::move(value); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void layer(int value) { layer_ = value; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Takes effect at once: OnDisable / OnEnable run before this returns.
  void SetActive(bool value);

  Scene* scene() const { return scene_; }
  bool destroyPending() const { return destroyPending_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), Component::FrameHooksOf<T>());
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents.
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handler of that name on every component that registered one.
  void SendMessage(const std::string& name, const std::any& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // First active object of that name (or "a/b" path from a root) across loaded scenes.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  friend void Destroy(Object*, float);
  friend void DontDestroyOnLoad(GameObject*);
  friend struct WorldObjectSlot;
  friend struct SceneObjectSlot;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c, uint8_t frameHooks);
  void CollectSubtree(std::vector<GameObject*>& out) const;
  void MarkDestroyPending();

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool dontDestroyOnLoad_ = false;
  bool hostedRoutines_ = false;  // ever; lets a destroy skip the routine list
  Scene* scene_ = nullptr;
  // Positions in the world's and the scene's object lists.
  uint32_t worldSlot_ = UINT32_MAX, sceneSlot_ = UINT32_MAX;
};

// An object's positions in the world's and its scene's object lists.
struct WorldObjectSlot {
  static uint32_t& Get(GameObject& go) { return go.worldSlot_; }
};
struct SceneObjectSlot {
  static uint32_t& Get(GameObject& go) { return go.sceneSlot_; }
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Destroys an object (with its children) or a component at the end of the frame; repeated
// calls are harmless. A delay in scaled seconds postpones it.
void Destroy(Object* object, float delay = 0.0f);
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  Destroy(static_cast<Object*>(ref.get()), delay);
}
// Keeps the object's root (and so the object) across loads of a scene alone.
void DontDestroyOnLoad(GameObject* object);

// Every component of type T in the loaded scenes, in creation order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/GameObject.inl"
