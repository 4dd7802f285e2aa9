/*
 * Turns local poses into world poses and back, and edits the parent-child tree. Just the local
 * values are stored: world reads recurse up through parent_, and world writes are converted to
 * local ones through the parent's inverse, so the cost grows with depth. SetParent also keeps the
 * sibling lists, the owning scene and the active state in step with the new link.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(const Vec3& v) {
  // With an unrotated parent at (10, 0, 0) and scale 2, the world point (14, 0, 0) is stored as
  // (2, 0, 0).
  localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v;
}

Quat Transform::rotation() const {
  // Normalising at each level keeps rounding errors from adding up along the chain.
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::rotation(const Quat& q) {
  const Quat n = glm::normalize(q);
  // World rotation is parent * local, so the parent's inverse must be multiplied on the left.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  position(p);
  rotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  // Scale, then rotate, then move; the inverse must undo these in reverse order.
  const Vec3 inParent = localRotation_ * (localScale_ * local) + localPosition_;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

namespace {
Vec3 SafeDivide(const Vec3& v, const Vec3& s) {
  // An axis with zero scale can't be inverted and yields 0 rather than infinity: (6, 5, 1) by (2,
  // 0, 1) gives (3, 0, 1).
  auto d = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  // The outermost ancestor is undone first, so the recursion comes before this level's own step.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  // Uses rotation alone, so length is kept. InverseTransformVector also divides by the scales.
  return glm::inverse(rotation()) * world;
}

Vec3 Transform::TransformVector(const Vec3& local) const {
  const Vec3 inParent = localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
  return SafeDivide(glm::inverse(localRotation_) * inParent, localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vec3& delta, Space relativeTo) {
  // TransformDirection ignores scale, so a Self move covers delta's length in world units along
  // the object's own axes.
  position(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulers, Space relativeTo) {
  const Quat q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) {
    localRotation(localRotation_ * q);
  } else {
    rotation(q * rotation());
  }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
  const Quat q = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    localRotation(localRotation_ * q);
  } else {
    rotation(q * rotation());
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat q = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about y around (1, 0, 0) takes (3, 0, 0) to (-1,
  // 0, 0).
  position(point + q * (position() - point));
  rotation(q * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // Closer than 1e-6 there is no usable direction, so the rotation stays.
  if (Vector3::SqrMagnitude(dir) < 1e-12f) return;
  rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Meeting this transform on the way up, newParent itself included, would close a loop and world
  // reads would recurse without end.
  for (Transform* t = newParent; t; t = t->parent_) {
    if (t == this) {
      Log::Error("Can't parent '{}' under its own child", gameObject().name());
      return;
    }
  }
  GameObject& go = gameObject();
  // Taken before the link changes, because all four values depend on the old parent.
  const bool wasActive = go.activeInHierarchy();
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();

  if (parent_) {
    parent_->children_.Remove(this);
    parent_->children_.Compact();
  }
  parent_ = newParent;
  if (parent_) parent_->children_.Add(this);

  if (worldPositionStays) {
    position(wp);
    rotation(wr);
    localScale_ = parent_ ? SafeDivide(ws, parent_->lossyScale()) : ws;
  }
  // The whole subtree moves to the parent's scene. Detaching to no parent leaves the scene
  // unchanged.
  if (parent_ && parent_->gameObject().scene() != go.scene()) {
    World::Current().MoveSubtreeToScene(&go, parent_->gameObject().scene());
  }
  const bool nowActive = go.activeInHierarchy();
  // Last, because the hooks run component code that should see the finished link, pose and scene.
  if (wasActive != nowActive) World::Current().OnHierarchyActiveChanged(&go, nowActive);
}

void Transform::DetachForDestroy() {
  if (parent_) parent_->children_.Remove(this);
  parent_ = nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds: {} of {} on '{}'", index, childCount(),
               gameObject().name());
    return nullptr;
  }
  return children()[static_cast<size_t>(index)];
}

// "arm/hand" finds the child "arm", then "hand" below it. The first child with a matching name is
// taken without backtracking, and an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children()) {
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    Scene* s = gameObject().scene();
    if (!s) return 0;
    int i = 0;
    for (GameObject* go : s->GetRootGameObjects()) {
      if (go == &gameObject()) return i;
      ++i;
    }
    return 0;
  }
  parent_->children();  // closes gaps, so the slot is the index
  return static_cast<int>(siblingSlot_);
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  // Removed first, so the index counts the other siblings: moving A to 2 in A, B, C gives B, C, A.
  // Insert clamps larger values, which SetAsLastSibling relies on.
  list.Remove(this);
  list.Insert(static_cast<size_t>(std::max(index, 0)), this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  // A copy, because SetParent changes the list being walked.
  const auto copy = children();
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
