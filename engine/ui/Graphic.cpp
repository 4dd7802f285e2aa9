/*
 * Combines a graphic's colours and looks up its rectangle and nearest canvas on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { EnsureRect(gameObject()); }

Color Graphic::DrawColor() const {
  // Alpha multiplies too, so a zero-alpha tint hides the graphic whatever its own colour.
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform& Graphic::rectTransform() const { return EnsureRect(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 screenPoint) const {
  return rectTransform().ContainsScreenPoint(screenPoint);
}

}  // namespace engine
