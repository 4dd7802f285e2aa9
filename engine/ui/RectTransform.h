#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

// The rectangle of a UI object, kept on the object beside its Transform. The rectangle hangs
// off its parent's rectangle by two anchors (fractions of the parent, (0, 0) lower left), the
// pivot (a fraction of its own rectangle), the anchored position (pivot relative to the anchor
// point, in parent units) and the size delta (size beyond the anchors' span). Local scale and
// rotation are the Transform's. Under a canvas one world unit is one screen pixel.
//
// The Transform's local position is derived from the rectangle and kept in step on every read
// and by the UI pass each frame, so a parent that resizes (a new screen size) moves its
// children. Moving the Transform directly (position(...)) is taken over into the anchored
// position at the next read.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const;
  void anchorMin(Vec2 v);
  Vec2 anchorMax() const;
  void anchorMax(Vec2 v);
  // Both anchors at one point.
  void anchors(Vec2 v);
  Vec2 pivot() const;
  void pivot(Vec2 v);
  Vec2 anchoredPosition() const;
  void anchoredPosition(Vec2 v);
  Vec2 sizeDelta() const;
  void sizeDelta(Vec2 v);
  // Lower left and upper right corners relative to the anchors.
  Vec2 offsetMin() const;
  void offsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void offsetMax(Vec2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In the object's own space, relative to its pivot.
  Rect rect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> GetLocalCorners() const;
  std::array<Vec3, 4> GetWorldCorners() const;
  // Centre of the world corners (the rectangle's centre in screen pixels under a canvas).
  Vec2 WorldCenter() const;
  // Where a screen point falls in the rectangle: (0, 0) lower left, (1, 1) upper right; none
  // for a rectangle squeezed to a line or a point.
  bool NormalizedPoint(Vec2 screenPoint, Vec2& out) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  RectTransform* parentRect() const;

  // Brings the Transform in line with the rectangle, parents first.
  void Sync() const;
  // The same for this rectangle alone, its parent being in line already (the UI pass).
  void SyncSelf() const;

  // Sizes are cached; this marks every cached size stale. Rectangle and canvas changes call it,
  // and the UI pass calls it every frame, which also catches objects moved to new parents.
  static void Invalidate() { ++generation_; }
  // Changes with every Invalidate().
  static uint64_t generation() { return generation_; }

 private:
  friend class Canvas;
  // Refreshes the cached parent, canvas and size when stale.
  void Refresh() const;
  bool IsRootCanvas() const;
  Vec2 AnchorReference(const RectTransform* parent) const;
  // Takes a direct move of the Transform over into the anchored position.
  void Pull(const RectTransform* parent) const;
  void Push(const RectTransform* parent) const;
  template <typename F>
  void Change(F&& f);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  mutable Vec2 anchoredPosition_{0.0f};
  mutable Vec3 written_{0.0f};
  mutable bool tracking_ = false;

  inline static uint64_t generation_ = 1;
  mutable uint64_t cacheGeneration_ = 0;
  mutable const Transform* cacheParent_ = nullptr;
  mutable Ref<RectTransform> cacheParentRect_;
  mutable Ref<Canvas> cacheCanvas_;
  mutable bool cacheIsRoot_ = false;
  mutable Vec2 cacheSize_{0.0f};
};

// The object's rectangle, added when it has none.
RectTransform& EnsureRect(GameObject& go);

// A new object with a rectangle under `parent` (a canvas or another UI object).
GameObject* CreateUiObject(std::string name, Transform* parent);

}  // namespace engine
