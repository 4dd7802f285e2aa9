#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in the rectangle as it is, through a rectangle of texture coordinates.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void texture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // (0, 0, 1, 1) is the whole texture.
  Rect uvRect() const { return uvRect_; }
  void uvRect(Rect r) { uvRect_ = r; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
