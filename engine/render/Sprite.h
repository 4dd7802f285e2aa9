#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

// A rectangle of pixels in an image.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Rect&) const = default;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// A picture cut from a texture: the rectangle in texture pixels, the pivot as a fraction of
// that rectangle and how many pixels make one world unit. Shares the texture it was made from.
class Sprite {
 public:
  // None, with an error, for a missing texture or a rectangle that leaves the texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) {
    if (!texture) {
      Log::Error("Sprite.Create: no texture");
      return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
        rect.xMax() > texture->width() || rect.yMax() > texture->height()) {
      Log::Error("Sprite.Create: rectangle {},{} {}x{} is outside texture '{}' ({}x{})", rect.x,
                 rect.y, rect.width, rect.height, texture->name(), texture->width(),
                 texture->height());
      return nullptr;
    }
    if (!(pixelsPerUnit > 0)) {
      Log::Warning("Sprite.Create: pixels per unit {} is not positive, using 100", pixelsPerUnit);
      pixelsPerUnit = 100.0f;
    }
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->name_ = s->texture_->name();
    return s;
  }

  // A sprite over the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f) {
    if (!texture) return Create(nullptr, Rect{}, pivot, pixelsPerUnit);
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
  }

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // Fraction of the rectangle, (0, 0) lower left.
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The nine-slice border in texture pixels: left, bottom, right, top. A sliced image keeps
  // these edges at their size and stretches only the middle. Negative values read as 0.
  Vec4 border() const { return border_; }
  void border(Vec4 value) { border_ = glm::max(value, Vec4(0.0f)); }
  bool hasBorder() const { return border_ != Vec4(0.0f); }

 private:
  Sprite() = default;

  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vec4 border_{0.0f};
};

}  // namespace engine
