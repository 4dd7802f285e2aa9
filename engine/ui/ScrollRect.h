#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves the content rectangle inside the viewport (its own rectangle
// unless one is set) along the allowed axes. Elastic content can be pulled past its edges and
// springs back; clamped content stops at them; with inertia a released drag coasts and slows
// by the deceleration rate per second. Movement runs on unscaled time, so a paused game still
// scrolls. Value-changed reports the normalized position (0 left / bottom, 1 right / top)
// whenever the content moves.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.get(); }
  void content(RectTransform* c) { content_ = c; }
  // The visible area; defaults to the scroll view's own rectangle.
  RectTransform* viewport() const;
  void viewport(RectTransform* v) { viewport_ = v; }
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vec2 velocity() const { return velocity_; }
  void velocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vec2(0.0f); }
  Vec2 normalizedPosition() const;
  void normalizedPosition(Vec2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void horizontalNormalizedPosition(float x) { normalizedPosition({x, normalizedPosition().y}); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void verticalNormalizedPosition(float y) { normalizedPosition({normalizedPosition().x, y}); }
  // Moves the content by a distance in its parent's units, as a drag would.
  void ScrollBy(Vec2 delta);
  Event<Vec2>& onValueChanged() { return onValueChanged_; }
  bool dragging() const { return dragging_; }

  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  struct Bounds {
    Vec2 min{0.0f}, max{0.0f};
  };
  // Content and viewport in the content's parent units, the content grown to the viewport
  // where it is smaller.
  bool ComputeBounds(Bounds& view, Bounds& content) const;
  // How far the content must move to sit inside the viewport after moving by `delta`.
  Vec2 Offset(Vec2 delta) const;
  Vec2 ParentScale() const;
  void SetContentPosition(Vec2 p);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Event<Vec2> onValueChanged_;
  Vec2 velocity_{0.0f};
  bool dragging_ = false;
  Vec2 pointerStart_{0.0f};
  Vec2 contentStart_{0.0f};
  Vec2 prevPosition_{0.0f};
  bool hasPrev_ = false;
};

}  // namespace engine
