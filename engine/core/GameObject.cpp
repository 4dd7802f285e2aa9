/*
 * Builds game objects, switches them on and off, passes messages to their components and searches
 * the current world for them. An object owns its components, the transform being the first, and
 * the parent links between transforms form the hierarchy that the active checks, subtree walks and
 * path searches follow. Create registers a new object with the world before parenting it, and
 * Attach links a later component to its object before registering it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  // The transform does not go through Attach, so its owner and awoken_ flag are set by hand here.
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  transform_->gameObject_ = this;
  transform_->awoken_ = true;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& w = World::Current();
  auto* go = new GameObject(std::move(name));
  w.Register(go);
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

bool GameObject::activeInHierarchy() const {
  // The walk starts at the object itself, so one inactive object anywhere up the chain makes the
  // result false.
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // The effective state is compared before and after: under an inactive parent both are false, so
  // flipping activeSelf_ there tells the world nothing.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) World::Current().OnHierarchyActiveChanged(this, nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t frameHooks) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->frameHooks_ = frameHooks;
  // A component added to an object already marked for destruction takes over the mark, so
  // GetComponent skips it too.
  raw->objectDestroyPending_ = destroyPending_;
  components_.push_back(std::move(c));
  World::Current().RegisterComponent(raw);
}

void GameObject::MarkDestroyPending() {
  destroyPending_ = true;
  for (auto& c : components_) c->objectDestroyPending_ = true;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) const {
  // Parents come before their children, and out is appended to, not cleared.
  out.push_back(const_cast<GameObject*>(this));
  for (Transform* child : transform_->children()) child->gameObject().CollectSubtree(out);
}

void GameObject::SendMessage(const std::string& name, const std::any& arg,
                             SendMessageOptions options) {
  bool received = false;
  // Handlers may add components; walk a snapshot of live ones.
  std::vector<Ref<Component>> targets;
  for (const auto& c : components_) targets.emplace_back(c.get());
  for (const auto& r : targets) {
    Component* c = r.get();
    // Checked just before each call, because an earlier handler may have destroyed a component in
    // the snapshot.
    if (!c || c->destroyPending()) continue;
    try {
      // The call stands left of ||, so a component still gets the message after another has
      // received it.
      received = c->ReceiveMessage(name, arg) || received;
    } catch (const std::exception& e) {
      Log::Error("SendMessage {} on '{}' failed: {}", name, this->name(), e.what());
      // A handler that throws still counts as a receiver, so no second warning follows.
      received = true;
    } catch (...) {
      Log::Error("SendMessage {} on '{}' failed", name, this->name());
      received = true;
    }
  }
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Log::Warning("SendMessage {} has no receiver on '{}'", name, this->name());
  }
}

namespace {
// Compares names from the last segment upwards. For "/a/b" the object must be named "b", its
// parent "a", and "a" must have no parent; "a/b" without the leading slash matches at any depth.
bool PathMatches(const GameObject* go, std::string_view path) {
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  const Transform* t = &go->transform();
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // t is null when the path has more segments than the object has ancestors.
    if (!t || t->gameObject().name() != last) return false;
    if (slash == std::string_view::npos) return !rooted || t->parent() == nullptr;
    path = path.substr(0, slash);
    t = t->parent();
  }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // A slash anywhere selects path matching, so an object whose own name contains a slash is not
  // found.
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (GameObject* go : World::Current().AllObjects()) {
    if (go->destroyPending_ || !go->activeInHierarchy()) continue;
    if (isPath ? PathMatches(go, nameOrPath) : go->name() == nameOrPath) return go;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* go : World::Current().AllObjects()) {
    if (!go->destroyPending_ && go->activeInHierarchy() && go->tag_ == tag) return go;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : World::Current().AllObjects()) {
    if (!go->destroyPending_ && go->activeInHierarchy() && go->tag_ == tag) out.push_back(go);
  }
  return out;
}

}  // namespace engine
