#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SlotList.h"
#include "engine/math/Math.h"

namespace engine {

struct SiblingSlot;

enum class Space { World, Self };

// Position, rotation and scale of an object, relative to its parent. World values are derived
// from the chain of parents on every read, so they are never stale.
class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void localPosition(const Vec3& v) { localPosition_ = v; }
  Quat localRotation() const { return localRotation_; }
  void localRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  Vec3 localScale() const { return localScale_; }
  void localScale(const Vec3& v) { localScale_ = v; }
  Vec3 localEulerAngles() const { return Quaternion::ToEuler(localRotation_); }
  void localEulerAngles(const Vec3& e) { localRotation_ = Quaternion::Euler(e); }

  Vec3 position() const;
  void position(const Vec3& v);
  Quat rotation() const;
  void rotation(const Quat& q);
  Vec3 eulerAngles() const { return Quaternion::ToEuler(rotation()); }
  void eulerAngles(const Vec3& e) { rotation(Quaternion::Euler(e)); }
  // Product of the scales up the chain (exact for unrotated or uniformly scaled parents).
  Vec3 lossyScale() const;
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * Vector3::forward; }
  void forward(const Vec3& v) { rotation(Quaternion::LookRotation(v)); }
  Vec3 right() const { return rotation() * Vector3::right; }
  Vec3 up() const { return rotation() * Vector3::up; }

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const;
  Vec3 TransformVector(const Vec3& local) const;
  Vec3 InverseTransformVector(const Vec3& world) const;
  Mat4 localToWorldMatrix() const;

  void Translate(const Vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vec3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& target, const Vec3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vec3& worldUp = Vector3::up) {
    LookAt(target.position(), worldUp);
  }

  Transform* parent() const { return parent_; }
  // With worldPositionStays the world pose is kept; otherwise the local values are.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  void parent(Transform* p) { SetParent(p, true); }
  Transform& root();
  int childCount() const { return static_cast<int>(children().size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const;
  // A direct child by name, or a path "a/b/c" below this transform; inactive ones included.
  Transform* Find(std::string_view nameOrPath) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;
  void DetachChildren();

 private:
  friend class GameObject;
  friend class World;
  friend struct SiblingSlot;
  // Leaves the parent without touching poses, scenes or activation (teardown only). The
  // parent's list closes the gap when next read, so destroying many siblings stays linear.
  void DetachForDestroy();
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  uint32_t siblingSlot_ = UINT32_MAX;  // position in the parent's list
  mutable SlotList<Transform, SiblingSlot> children_;
};

struct SiblingSlot {
  static uint32_t& Get(Transform& t) { return t.siblingSlot_; }
};

inline const std::vector<Transform*>& Transform::children() const { return children_.Entries(); }

}  // namespace engine
