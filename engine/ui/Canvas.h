#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;
class Transform;

// A UI layer drawn over the screen. A root canvas (no canvas above it) covers the whole screen:
// its rectangle is the screen size divided by the scale factor, its Transform sits at the
// screen centre scaled by that factor, so everything below it is laid out in canvas units and
// lands in screen pixels. Layers are drawn, and hit by the pointer, in sorting order (higher on
// top; equal orders by creation), each in hierarchy order (later siblings and children on
// top). A nested canvas draws with its root unless it overrides the sorting.
//
// With ScaleWithScreenSize the factor blends the width and height ratios to the reference
// resolution in log space: 2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).
class Canvas final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  void Awake() override;

  int sortingOrder() const;
  void sortingOrder(int value) { sortingOrder_ = value; }
  bool overrideSorting() const { return overrideSorting_; }
  void overrideSorting(bool value) { overrideSorting_ = value; }

  ScaleMode scaleMode() const { return scaleMode_; }
  void scaleMode(ScaleMode m);
  Vec2 referenceResolution() const { return referenceResolution_; }
  // Switches to ScaleWithScreenSize.
  void referenceResolution(Vec2 r);
  float matchWidthOrHeight() const { return match_; }
  void matchWidthOrHeight(float m);
  // The root canvas's factor (nested canvases share it).
  float scaleFactor() const;
  // The factor of ConstantPixelSize.
  void scaleFactor(float f);

  // Off: the pointer passes through this layer's graphics as if they were not there.
  bool raycastEnabled() const { return raycastEnabled_; }
  void raycastEnabled(bool value) { raycastEnabled_ = value; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas whose layer this one draws in: itself when root or overriding, else its parent's.
  const Canvas* sortingLayer() const;
  RectTransform& rectTransform() const;
  // Creation order among canvases; breaks ties of equal sorting orders.
  uint64_t creationIndex() const { return creationIndex_; }

 private:
  friend class RectTransform;
  void DriveRoot(RectTransform& rt) const;
  Canvas* parentCanvas() const;
  // A setting that changes the factor: the cached factor and every cached size go stale.
  void FactorChanged();

  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  Vec2 referenceResolution_{800.0f, 600.0f};
  float match_ = 0.0f;
  float constantScale_ = 1.0f;
  bool raycastEnabled_ = true;
  uint64_t creationIndex_ = 0;
  // Cached by the rectangles' generation (see RectTransform::Invalidate).
  mutable uint64_t parentGeneration_ = 0;
  mutable const Transform* cachedParent_ = nullptr;
  mutable Ref<Canvas> parentCanvas_;
  mutable int factorScreenW_ = -1, factorScreenH_ = -1;
  mutable float factor_ = 1.0f;
};

}  // namespace engine
