/*
 * Derives a Transform's local position from anchors, pivot, anchored position and size, and takes
 * moves made directly on the Transform back into the anchored position. Sizes are cached per
 * rectangle and go stale when the shared generation counter advances. Positions are reconciled in
 * SyncSelf by Pull, then Push, with written_ remembering the last position put out so that a
 * difference reveals an outside move. Setters edit through Change, which reconciles first and
 * writes out afterwards. A root canvas rectangle skips Pull and Push and is driven by its Canvas
 * instead.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vec2 Size(const Rect& r) { return {r.width, r.height}; }
}  // namespace

void RectTransform::Refresh() const {
  const Transform* p = transform().parent();
  // The parent is compared too, so a move to another parent is noticed here even without an
  // Invalidate.
  if (cacheGeneration_ == generation_ && cacheParent_ == p) return;
  cacheParent_ = p;
  cacheParentRect_ = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
  cacheCanvas_ = GetComponent<Canvas>();
  cacheIsRoot_ = cacheCanvas_ && cacheCanvas_->isRootCanvas();
  const RectTransform* parent = cacheParentRect_.get();
  const Vec2 parentSize = parent ? Size(parent->rect()) : Vec2(0.0f);
  // The parent's rect() refreshes its own cache first, so staleness resolves up the chain. A
  // parent 800 wide, anchors 0 and 1 and a size delta of -20 give 780.
  cacheSize_ = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  cacheGeneration_ = generation_;
}

bool RectTransform::IsRootCanvas() const {
  Refresh();
  return cacheIsRoot_;
}

RectTransform* RectTransform::parentRect() const {
  Refresh();
  return cacheParentRect_.get();
}

Vec2 RectTransform::AnchorReference(const RectTransform* parent) const {
  if (!parent) return Vec2(0.0f);
  const Rect pr = parent->rect();
  const Vec2 lower(pr.x, pr.y);
  // The point at the pivot's fraction of the anchor span, in the parent's space, whose origin is
  // the parent's pivot. For a parent 800 wide with a centred pivot, anchors 0.25 to 0.75 and pivot
  // 0 give -400 + 800 * 0.25 = -200.
  return lower + Size(pr) * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Pull(const RectTransform* parent) const {
  const Vec3 local = transform().localPosition();
  if (!tracking_) {
    // A fresh rectangle takes its anchored position from a Transform someone already placed;
    // an untouched one (at the origin) keeps anchored position zero.
    tracking_ = true;
    if (local == Vec3(0.0f)) return;
  } else if (local == written_) {
    return;
  }
  // Inverse of Push: a Transform moved to x 250 with its reference at 200 gets anchored x 50, and
  // the Push that follows leaves it where it was put.
  anchoredPosition_ = Vec2(local) - AnchorReference(parent);
  written_ = local;
}

void RectTransform::Push(const RectTransform* parent) const {
  const Vec3 old = transform().localPosition();
  // The rectangle governs x and y only; z stays as set on the Transform.
  const Vec3 local(AnchorReference(parent) + anchoredPosition_, old.z);
  if (local != old) transform().localPosition(local);
  written_ = local;
}

void RectTransform::SyncSelf() const {
  if (IsRootCanvas()) {
    cacheCanvas_->DriveRoot(const_cast<RectTransform&>(*this));
    tracking_ = true;
    // Recording the driven position keeps it from being mistaken for a direct move if this object
    // later stops being a root canvas.
    written_ = transform().localPosition();
    return;
  }
  const RectTransform* parent = parentRect();
  Pull(parent);
  Push(parent);
}

void RectTransform::Sync() const {
  // The recursion places the topmost rectangle of the chain first; a parent without a rectangle
  // ends the chain.
  if (const RectTransform* parent = parentRect()) parent->Sync();
  SyncSelf();
}

template <typename F>
void RectTransform::Change(F&& f) {
  // A pending direct move must be taken over while the old anchors and pivot still hold, or it
  // would be converted against the wrong reference. Invalidate has to follow the edit, since this
  // size and those of descendants may depend on it, and SyncSelf then writes the new position out.
  Sync();
  f();
  Invalidate();
  SyncSelf();
}

Vec2 RectTransform::anchorMin() const { return anchorMin_; }
void RectTransform::anchorMin(Vec2 v) {
  if (v != anchorMin_) Change([&] { anchorMin_ = v; });
}
Vec2 RectTransform::anchorMax() const { return anchorMax_; }
void RectTransform::anchorMax(Vec2 v) {
  if (v != anchorMax_) Change([&] { anchorMax_ = v; });
}
void RectTransform::anchors(Vec2 v) {
  if (v != anchorMin_ || v != anchorMax_) Change([&] { anchorMin_ = anchorMax_ = v; });
}
Vec2 RectTransform::pivot() const { return pivot_; }
void RectTransform::pivot(Vec2 v) {
  if (v != pivot_) Change([&] { pivot_ = v; });
}
Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}
void RectTransform::anchoredPosition(Vec2 v) {
  // Compared after taking over any direct move of the Transform.
  Sync();
  if (v != anchoredPosition_) Change([&] { anchoredPosition_ = v; });
}
Vec2 RectTransform::sizeDelta() const {
  Sync();
  return sizeDelta_;
}
void RectTransform::sizeDelta(Vec2 v) {
  if (v != sizeDelta_) Change([&] { sizeDelta_ = v; });
}

Vec2 RectTransform::offsetMin() const {
  Sync();
  return anchoredPosition_ - sizeDelta_ * pivot_;
}
void RectTransform::offsetMin(Vec2 v) {
  Change([&] {
    // Moves the lower left corner and leaves the upper right in place. Size 100, pivot 0.5 and
    // position 0 have offsetMin -50; setting -30 gives d 20, size 80 and position 10, so offsetMax
    // is still 50.
    const Vec2 d = v - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= d;
    anchoredPosition_ += d * (Vec2(1.0f) - pivot_);
  });
}
Vec2 RectTransform::offsetMax() const {
  Sync();
  return anchoredPosition_ + sizeDelta_ * (Vec2(1.0f) - pivot_);
}
void RectTransform::offsetMax(Vec2 v) {
  Change([&] {
    // The mirror case: here d adds to the size, and the position shifts by the pivot's share so
    // that the lower left corner stays.
    const Vec2 d = v - (anchoredPosition_ + sizeDelta_ * (Vec2(1.0f) - pivot_));
    sizeDelta_ += d;
    anchoredPosition_ += d * pivot_;
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Change([&] {
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? Size(parent->rect()) : Vec2(0.0f);
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves the size formula of Refresh for the delta: 300 wanted in a parent 800 wide with
    // anchors 0 and 1 gives -500. The other axis is untouched.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  });
}

Rect RectTransform::rect() const {
  Vec2 size;
  if (IsRootCanvas()) {
    // The screen may have changed since the size was cached.
    cacheCanvas_->DriveRoot(const_cast<RectTransform&>(*this));
    size = sizeDelta_;
  } else {
    Refresh();
    size = cacheSize_;
  }
  // The origin is the pivot: a size of 200 by 100 with pivot (0.5, 0) gives x -100 and y 0.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vec3(r.x, r.y, 0), Vec3(r.x, r.yMax(), 0), Vec3(r.xMax(), r.yMax(), 0),
          Vec3(r.xMax(), r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  // TransformPoint reads the Transforms, so they must match the rectangles before the corners are
  // converted.
  Sync();
  std::array<Vec3, 4> c = GetLocalCorners();
  for (Vec3& p : c) p = transform().TransformPoint(p);
  return c;
}

Vec2 RectTransform::WorldCenter() const {
  const auto c = GetWorldCorners();
  return Vec2(c[0] + c[2]) * 0.5f;
}

bool RectTransform::NormalizedPoint(Vec2 p, Vec2& out) const {
  // Solves p = c0 + s * (c3 - c0) + t * (c1 - c0) in the screen plane, which holds for any
  // scale and rotation about z, without inverting a scale that may be zero.
  const auto c = GetWorldCorners();
  const Vec2 o(c[0]), ex(Vec2(c[3]) - o), ey(Vec2(c[1]) - o), d(p - o);
  const float det = ex.x * ey.y - ex.y * ey.x;
  if (std::fabs(det) < 1e-6f) return false;
  // Cramer's rule. For a 200 by 100 upright rectangle with its corner at the origin, det is 20000
  // and the point (50, 25) gives (0.25, 0.25).
  out = {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
  Vec2 n;
  // Edges count as inside, so a point on a border shared by two rectangles is in both.
  return NormalizedPoint(p, n) && n.x >= 0.0f && n.x <= 1.0f && n.y >= 0.0f && n.y <= 1.0f;
}

RectTransform& EnsureRect(GameObject& go) {
  if (RectTransform* r = go.GetComponent<RectTransform>()) return *r;
  return *go.AddComponent<RectTransform>();
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->AddComponent<RectTransform>();
  return go;
}

}  // namespace engine
