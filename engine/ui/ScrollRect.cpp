/*
 * Moves a content rectangle under a viewport by drag, inertia, elastic return and normalized
 * position. ComputeBounds measures both rectangles in the space of the content's parent, and
 * Offset turns the result into the correction that closes a gap at an edge. Moves end in
 * SetContentPosition, which respects the enabled axes and reports real changes. While a drag
 * lasts, LateUpdate samples the content's speed into velocity_; after the release it uses that
 * speed up.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// How far elastic content follows a pull past its edge: ever less as the pull grows.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Approaches viewSize without reaching it: for a view of 100, a pull of 100 yields about 35.5.
  // The sign of the pull is kept.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void BoundsOf(const RectTransform& rt, const Transform& space, Vec2& lo, Vec2& hi) {
  const auto c = rt.GetWorldCorners();
  lo = hi = Vec2(space.InverseTransformPoint(c[0]));
  // Taking the extremes of the four corners gives an upright box even when the rectangle is
  // rotated relative to the space.
  for (const Vec3& w : c) {
    const Vec2 p(space.InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return GetComponent<RectTransform>();
}

Vec2 ScrollRect::ParentScale() const {
  const RectTransform* c = content_.get();
  const Transform* p = c ? c->transform().parent() : nullptr;
  const Vec3 s = p ? p->lossyScale() : Vec3(1.0f);
  return {std::fabs(s.x) < 1e-6f ? 1.0f : s.x, std::fabs(s.y) < 1e-6f ? 1.0f : s.y};
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v || !c->transform().parent()) return false;
  const Transform& space = *c->transform().parent();
  BoundsOf(*v, space, view.min, view.max);
  BoundsOf(*c, space, content.min, content.max);
  // Content smaller than the view is treated as filling it, around the content's pivot.
  const Vec2 pivot = c->pivot();
  for (int i = 0; i < 2; ++i) {
    // With a view from 0 to 300, content from 200 to 300 and pivot 1, the excess of 200 all goes
    // below: the content counts as 0 to 300 and rests against the upper edge.
    const float excess = (view.max[i] - view.min[i]) - (content.max[i] - content.min[i]);
    if (excess > 0.0f) {
      content.min[i] -= excess * pivot[i];
      content.max[i] += excess * (1.0f - pivot[i]);
    }
  }
  return true;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view, content;
  if (!ComputeBounds(view, content)) return offset;
  const bool axes[2] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    const float lo = content.min[i] + delta[i], hi = content.max[i] + delta[i];
    // A gap at the low edge gives a negative correction: content starting at 20 in a view starting
    // at 0 gives -20. One test per axis is enough, because ComputeBounds has widened the content
    // to at least the view's size.
    if (lo > view.min[i]) {
      offset[i] = view.min[i] - lo;
    } else if (hi < view.max[i]) {
      offset[i] = view.max[i] - hi;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Vec2 old = c->anchoredPosition();
  // Disabled axes are restored before the comparison, so a move along only such an axis neither
  // touches the content nor fires the event.
  if (!horizontal) p.x = old.x;
  if (!vertical) p.y = old.y;
  if (p == old) return;
  c->anchoredPosition(p);
  onValueChanged_.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view, content;
  if (!ComputeBounds(view, content)) return Vec2(0.0f);
  Vec2 n(0.0f);
  for (int i = 0; i < 2; ++i) {
    const float range = (content.max[i] - content.min[i]) - (view.max[i] - view.min[i]);
    // 0 is the left or lower end and 1 the right or upper. Content of 1000 in a view of 300 has a
    // range of 700, so content starting 350 below the view gives 0.5. Content without range has no
    // fraction and reports one of the ends.
    n[i] = range <= 0.0f ? (view.min[i] > content.min[i] ? 1.0f : 0.0f)
                         : (view.min[i] - content.min[i]) / range;
  }
  return n;
}

void ScrollRect::normalizedPosition(Vec2 n) {
  Bounds view, content;
  RectTransform* c = content_.get();
  if (!c || !ComputeBounds(view, content)) return;
  Vec2 p = c->anchoredPosition();
  for (int i = 0; i < 2; ++i) {
    const float range = (content.max[i] - content.min[i]) - (view.max[i] - view.min[i]);
    // The same formula solved for the content's low edge; its distance from the present edge is
    // added to the position. Values of n outside 0 to 1 are not clamped and lead past an edge.
    const float wantedMin = view.min[i] - n[i] * std::max(0.0f, range);
    p[i] += wantedMin - content.min[i];
  }
  SetContentPosition(p);
}

void ScrollRect::ScrollBy(Vec2 delta) {
  if (RectTransform* c = content_.get()) SetContentPosition(c->anchoredPosition() + delta);
}

// Leftover glide speed is dropped before a drag begins, so it does not blend into the speed of the
// new one.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!c) return;
  dragging_ = true;
  // From the press, so the content stays under the finger across the drag threshold.
  pointerStart_ = e.pressPosition;
  contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  // Computed from the press rather than added up per frame, so edge corrections made in earlier
  // frames do not accumulate.
  Vec2 p = contentStart_ + (e.position - pointerStart_) / ParentScale();
  // Offset measures the content where it is now, so it is given the distance still to go, not the
  // target itself.
  const Vec2 offset = Offset(p - c->anchoredPosition());
  p += offset;
  if (movementType == MovementType::Elastic) {
    // Elastic content gives a little way past its edge.
    Bounds view, content;
    ComputeBounds(view, content);
    for (int i = 0; i < 2; ++i) {
      // The correction has already put p on the edge; this lets part of the pull back through.
      // Pulled 100 past the edge of a view of 100, the content ends about 35.5 past it.
      if (offset[i] != 0.0f) p[i] -= RubberDelta(offset[i], view.max[i] - view.min[i]);
    }
  }
  SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  // The speed sample below divides by dt, so a frame without elapsed time is skipped.
  if (dt <= 0.0f) return;
  const Vec2 offset = Offset(Vec2(0.0f));
  if (!dragging_ && (offset != Vec2(0.0f) || velocity_ != Vec2(0.0f))) {
    Vec2 p = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      // Chosen per axis: one axis can spring back to its edge while the other still glides.
      if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
        float v = velocity_[i];
        p[i] = Mathf::SmoothDamp(p[i], p[i] + offset[i], v, elasticity, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        velocity_[i] = v;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.1, a speed of 1000 falls to 100. Below 1 it is cut to zero so the glide ends.
        velocity_[i] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
        p[i] += velocity_[i] * dt;
      } else {
        velocity_[i] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) p += Offset(p - c->anchoredPosition());
    SetContentPosition(p);
  }
  if (dragging_ && inertia && hasPrev_) {
    const Vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, by a fifth in a 0.02 s frame. This evens out jerky frames,
    // and a finger held still before the release lets the speed die away.
    velocity_ = glm::mix(velocity_, v, Mathf::Clamp01(dt * 10.0f));
  }
  // Recorded without a drag too, so the first sample of a drag starts from a recent position.
  prevPosition_ = c->anchoredPosition();
  hasPrev_ = true;
}

}  // namespace engine
