/*
 * Finds a canvas's place among nested canvases and works out the scale from canvas units to screen
 * pixels. Root, sorting and scale queries climb through parentCanvas(), so they rely on its cache
 * being current. Setters that affect the scale end in FactorChanged(), and DriveRoot() writes the
 * resulting size, position and scale into the canvas's rectangle and transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void Canvas::Awake() {
  EnsureRect(gameObject());
  creationIndex_ = GetInstanceID();
  World::Current().Module<UiLayout>().Register(this);
  // Every world with a canvas routes the pointer to it.
  World::Current().Module<EventSystem>();
}

Canvas* Canvas::parentCanvas() const {
  const Transform* p = transform().parent();
  // The cached answer is reused only when both hold: no invalidation since the lookup, and the
  // same direct parent.
  if (parentGeneration_ != RectTransform::generation_ || cachedParent_ != p) {
    parentCanvas_ = p ? p->gameObject().GetComponentInParent<Canvas>() : nullptr;
    cachedParent_ = p;
    parentGeneration_ = RectTransform::generation_;
  }
  return parentCanvas_.get();
}

void Canvas::FactorChanged() {
  // No screen is -1 wide, so the next scaleFactor() call that needs the screen ratio recomputes
  // it.
  factorScreenW_ = factorScreenH_ = -1;
  RectTransform::Invalidate();
}

void Canvas::scaleMode(ScaleMode m) {
  scaleMode_ = m;
  FactorChanged();
}

void Canvas::matchWidthOrHeight(float m) {
  match_ = Mathf::Clamp01(m);
  FactorChanged();
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingLayer() const {
  const Canvas* c = this;
  while (!c->overrideSorting_) {
    Canvas* p = c->parentCanvas();
    if (!p) break;
    c = p;
  }
  return c;
}

int Canvas::sortingOrder() const { return sortingLayer()->sortingOrder_; }

void Canvas::referenceResolution(Vec2 r) {
  // Written as a negation so that NaN, which fails every ordering comparison, is refused too.
  if (!(r.x > 0.0f && r.y > 0.0f)) {
    Log::Error("Canvas '{}': reference resolution {}x{} is not positive", gameObject().name(), r.x,
               r.y);
    return;
  }
  referenceResolution_ = r;
  scaleMode_ = ScaleMode::ScaleWithScreenSize;
  FactorChanged();
}

void Canvas::scaleFactor(float f) {
  if (!(f > 0.0f)) {
    Log::Error("Canvas '{}': scale factor {} is not positive", gameObject().name(), f);
    return;
  }
  constantScale_ = f;
  FactorChanged();
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (Screen::width() != factorScreenW_ || Screen::height() != factorScreenH_) {
    factorScreenW_ = Screen::width();
    factorScreenH_ = Screen::height();
    // At least 1, because log2 of a zero-sized screen would be minus infinity.
    const float w = static_cast<float>(std::max(1, factorScreenW_));
    const float h = static_cast<float>(std::max(1, factorScreenH_));
    const float logW = std::log2(w / referenceResolution_.x);
    const float logH = std::log2(h / referenceResolution_.y);
    // For 1600x600 against 800x600 the logs are 1 and 0: match 0 gives factor 2, match 1 gives 1,
    // and 0.5 gives about 1.41.
    factor_ = std::exp2(Mathf::Lerp(logW, logH, match_));
  }
  return factor_;
}

RectTransform& Canvas::rectTransform() const { return EnsureRect(gameObject()); }

// With a 1600x1200 screen and factor 2 the rectangle becomes 800x600 units, centred at pixel (800,
// 600) with scale 2. The rectangle is compared before it is written, so repeating the call with
// nothing changed does not invalidate the layout again.
void Canvas::DriveRoot(RectTransform& rt) const {
  const float f = scaleFactor();
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const Vec2 size = screen / f;
  if (rt.sizeDelta_ != size || rt.anchorMin_ != Vec2(0.0f) || rt.anchorMax_ != Vec2(0.0f) ||
      rt.pivot_ != Vec2(0.5f)) {
    rt.anchorMin_ = rt.anchorMax_ = Vec2(0.0f);
    rt.pivot_ = Vec2(0.5f);
    rt.sizeDelta_ = size;
    RectTransform::Invalidate();
  }
  rt.anchoredPosition_ = Vec2(0.0f);
  Transform& t = transform();
  const Vec3 centre(screen * 0.5f, 0.0f);
  if (t.position() != centre) t.position(centre);
  if (t.localScale() != Vec3(f, f, 1.0f)) t.localScale(Vec3(f, f, 1.0f));
  if (t.localRotation() != Quaternion::identity) t.localRotation(Quaternion::identity);
}

}  // namespace engine
