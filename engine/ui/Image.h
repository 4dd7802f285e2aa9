#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in the rectangle, tinted by the colour. A filled image shows only
// `fillAmount` (0 to 1) of itself, cut by the fill method from the fill origin. Without a
// sprite it is a plain rectangle of its colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Type type() const { return type_; }
  void type(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod m) { fillMethod_ = m; }
  // 0 left / bottom / the first corner for the method, as the drawer reads it.
  int fillOrigin() const { return fillOrigin_; }
  void fillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void fillClockwise(bool c) { fillClockwise_ = c; }
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float a) { fillAmount_ = Mathf::Clamp01(a); }
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool p) { preserveAspect_ = p; }

  // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, one pixel a UI unit).
  void SetNativeSize();

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine
