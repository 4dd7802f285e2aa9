/*
 * Converts sprite pixels to interface units: at 50 pixels per unit, a 64-pixel width gives 128
 * units.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite_) return;
  const float units = 100.0f / sprite_->pixelsPerUnit();
  const Rect& r = sprite_->rect();
  RectTransform& rt = rectTransform();
  rt.anchorMax(rt.anchorMin());
  rt.sizeDelta({r.width * units, r.height * units});
}

}  // namespace engine
