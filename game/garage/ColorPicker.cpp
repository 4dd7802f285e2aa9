/*
 * Turns a screen point into a pixel of the image's texture and keeps that pixel's colour. Start
 * and OnClick both go through PickAt, but only OnClick raises pickCount, so the initial reading at
 * the marker does not count as a player's pick.
 */
#include "game/garage/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ColorPicker::Start() {
  if (!pickerObj) return;
  if (auto* rect = pickerObj->GetComponent<engine::RectTransform>()) PickAt(rect->WorldCenter());
}

void ColorPicker::OnClick(engine::Vec2 screenPoint) {
  if (!isDraggable) return;
  if (!PickAt(screenPoint)) return;
  // Counted as soon as the colour is accepted, even if the marker cannot be moved afterwards.
  ++pickCount;
  if (!pickerObj) return;
  auto* marker = pickerObj->GetComponent<engine::RectTransform>();
  auto* rect = GetComponent<engine::RectTransform>();
  if (!marker || !rect) return;
  // The marker is a child of the image: its place is the point's offset from the image's centre.
  engine::Vec2 n;
  if (!rect->NormalizedPoint(screenPoint, n)) return;
  const engine::Rect r = rect->rect();
  // A normalized x of 0.75 on an image 200 wide puts the marker (0.75 - 0.5) * 200 = 50 right of
  // the centre.
  marker->anchoredPosition({(n.x - 0.5f) * r.width, (n.y - 0.5f) * r.height});
}

bool ColorPicker::PickAt(engine::Vec2 screenPoint) {
  auto* image = GetComponent<engine::Image>();
  auto* rect = GetComponent<engine::RectTransform>();
  if (!image || !rect || !image->sprite() || !image->sprite()->texture()) return false;
  const engine::Texture& texture = *image->sprite()->texture();
  engine::Vec2 n;
  if (!rect->NormalizedPoint(screenPoint, n)) return false;
  if (n.x < 0.0f || n.x > 1.0f || n.y < 0.0f || n.y > 1.0f) return false;
  // Pixel centres round to the nearest, halves to the even neighbour.
  const int w = texture.width();
  const int h = texture.height();
  // The right edge needs the clamp: x = 1 at width 256 gives 256, one past the last column, and
  // becomes 255.
  const int x = std::clamp(static_cast<int>(std::nearbyint(n.x * static_cast<float>(w))), 0, w - 1);
  const int y = std::clamp(static_cast<int>(std::nearbyint(n.y * static_cast<float>(h))), 0, h - 1);
  const engine::Color pixel = texture.GetPixel(x, y);
  // Tolerance 0 accepts only fully opaque pixels; 55 accepts alpha from 200/255 upwards.
  if (pixel.a < static_cast<float>(255 - alphaTolerancy) / 255.0f) return false;
  pickedColor = pixel;
  return true;
}

}  // namespace game
