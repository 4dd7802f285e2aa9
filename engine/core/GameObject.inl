#pragma once

// Template members of GameObject that need Transform and World.
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const GameObject*> stack{this};
  // Depth first, own components first, children in sibling order.
  std::function<void(const GameObject*)> walk = [&](const GameObject* go) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
    for (Transform* child : go->transform_->children()) walk(&child->gameObject());
  };
  walk(this);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* go : World::Current().AllObjects()) {
    if (go->destroyPending()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* go : World::Current().AllObjects()) {
    if (go->destroyPending()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
