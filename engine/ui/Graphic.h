#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws in its object's rectangle: the base of text and images. The drawn
// colour is `color` times the tint that widgets set for their state (pressed, disabled, the
// check mark of a toggle that is off), so the state never overwrites the colour game code set.
// A raycast target stops the pointer: the top-most one under a press receives it.
class Graphic : public Behaviour {
 public:
  void Awake() override;

  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  Color tint() const { return tint_; }
  void tint(Color c) { tint_ = c; }
  Color DrawColor() const;
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool value) { raycastTarget_ = value; }

  RectTransform& rectTransform() const;
  // The nearest canvas above (or on) the object; none outside a canvas.
  Canvas* canvas() const;
  // Whether a screen point hits this graphic's rectangle.
  bool Raycast(Vec2 screenPoint) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
