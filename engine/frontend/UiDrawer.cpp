/*
 * Paints the items of UiLayout's draw list in list order, as textured, coloured triangles placed
 * in screen pixels. Draw sets the GL state, then turns each item into vertices that pile up in
 * batch_. Use and Flush end a batch when the texture changes, and Draw ends one when the clip
 * changes, so neighbouring items that share both go out in one draw call. Code that adds vertices
 * must call Use first, and Flush counts on the program, vertex array and buffer that Draw has
 * bound.
 */
#include "engine/frontend/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/frontend/ImageFill.h"
#include "engine/frontend/TextLayout.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine::gl {

namespace {

// Positions come in pixels from the bottom left with y up. On a 1920 wide screen x = 480 becomes
// 480 / 1920 * 2 - 1 = -0.5 in clip space.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// The part of the corners that keeps the sprite's shape, centred.
std::array<Vec2, 4> FitAspect(const std::array<Vec2, 4>& c, float spriteAspect) {
  // Corners run bottom left, top left, top right, bottom right. Measuring along the edges keeps
  // this right for a rotated rectangle. A square sprite in 200 x 100 has w / h = 2 > 1, so fx = 1
  // * 100 / 200 = 0.5 and the result is 100 wide, starting 50 in from the left.
  const Vec2 ux = c[3] - c[0], uy = c[1] - c[0];
  const float w = glm::length(ux), h = glm::length(uy);
  if (w <= 0.0f || h <= 0.0f || spriteAspect <= 0.0f) return c;
  float fx = 1.0f, fy = 1.0f;
  if (w / h > spriteAspect) {
    fx = spriteAspect * h / w;
  } else {
    fy = w / (spriteAspect * h);
  }
  const Vec2 o = c[0] + ux * (1.0f - fx) * 0.5f + uy * (1.0f - fy) * 0.5f;
  return {o, o + uy * fy, o + ux * fx + uy * fy, o + ux * fx};
}

}  // namespace

UiDrawer::UiDrawer(GpuCache& cache, Fonts& fonts)
    : cache_(cache), fonts_(fonts), program_("ui", kVertex, kFragment) {
  uScreen_ = glGetUniformLocation(program_.id(), "uScreen");
  uTex_ = glGetUniformLocation(program_.id(), "uTex");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  // The vertex array records whichever buffer is bound when glVertexAttribPointer runs, so both
  // binds come first. The offsets must follow the order of Vertex: two floats of position, two of
  // uv, four of colour.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  // While bound, a sampler object overrides the texture's own wrap and filter settings. GL_LINEAR
  // for minifying reads no mipmaps, so textures without them still draw.
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The GL context that made these objects must be current here.
UiDrawer::~UiDrawer() {
  glDeleteSamplers(1, &sampler_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiDrawer::Draw(int width, int height) {
  drawn_ = 0;
  UiLayout* layout = World::Current().FindModule<UiLayout>();
  // Leaving before any GL call keeps the caller's state untouched, with drawn_ already back at 0.
  if (!layout || !program_.valid()) return;
  const std::vector<UiDrawItem> items = layout->DrawList(true);
  if (items.empty()) return;

  glViewport(0, 0, width, height);
  // List order alone decides what covers what, so depth is not tested. Quads wind clockwise, which
  // GL by default takes for back faces, so culling could drop them. Both stay disabled after Draw
  // returns.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the framebuffer's coverage adds up: 0.5 over an opaque pixel
  // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.id());
  glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  texture_ = 0;

  bool clipping = false;
  Rect clip;
  for (const UiDrawItem& item : items) {
    // The scissor applies when triangles are drawn, not when they are queued, so those already
    // waiting must go out under the old clip before it changes.
    if (item.clipped != clipping || (item.clipped && !(item.clip == clip))) {
      Flush();
      clipping = item.clipped;
      clip = item.clip;
      if (clipping) {
        glEnable(GL_SCISSOR_TEST);
        // Rounds outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, a
        // width of 11. GL rejects negative sizes, hence the clamp to 0 for an inverted clip.
        const int x0 = static_cast<int>(std::floor(clip.x)),
                  y0 = static_cast<int>(std::floor(clip.y));
        const int x1 = static_cast<int>(std::ceil(clip.xMax())),
                  y1 = static_cast<int>(std::ceil(clip.yMax()));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    // Has to come before item.graphic is dereferenced below, as a particle item is drawn without
    // it.
    if (item.particles) {
      DrawParticles(*item.particles, item.canvas ? item.canvas->scaleFactor() : 1.0f);
      ++drawn_;
      continue;
    }
    const Graphic& g = *item.graphic;
    const Color color = g.DrawColor();
    if (color.a <= 0.0f) continue;
    const std::array<Vec3, 4> w = g.rectTransform().GetWorldCorners();
    const Corners c{Vec2(w[0]), Vec2(w[1]), Vec2(w[2]), Vec2(w[3])};
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      DrawImage(*image, c, color);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
      DrawRawImage(*raw, c, color);
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
      DrawText(*text, c, color, item.canvas ? item.canvas->scaleFactor() : 1.0f);
    } else {
      continue;
    }
    ++drawn_;
  }
  // The last batch still needs the current clip, blending and bindings, so it goes out before they
  // are reset.
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

void UiDrawer::DrawImage(const Image& image, const Corners& corners, const Color& color) {
  const Sprite* sprite = image.sprite().get();
  const GpuSprite gpu = cache_.Get(sprite);
  Corners c = corners;
  // The sprite is dereferenced only after gpu.textured has been tested, here and in the sliced
  // case.
  if (gpu.textured && image.preserveAspect() && sprite->rect().height > 0.0f) {
    c = FitAspect(c, sprite->rect().width / sprite->rect().height);
  }
  // Slicing works from the full corners, so preserveAspect has no effect on it. A sliced image
  // without a border or texture falls through to the plain quad.
  if (image.type() == Image::Type::Sliced && gpu.textured && sprite->hasBorder()) {
    const Rect rect = image.rectTransform().rect();
    const Vec2 ex = corners[3] - corners[0], ey = corners[1] - corners[0];
    for (const SliceCell& cell :
         SliceCells({rect.width, rect.height}, {sprite->rect().width, sprite->rect().height},
                    sprite->border(), sprite->pixelsPerUnit())) {
      const Vec2 o = corners[0] + ex * cell.unit.x + ey * cell.unit.y;
      const Vec2 w = ex * cell.unit.width, h = ey * cell.unit.height;
      // Cell coordinates are fractions of the sprite, mapped here into its part of the texture:
      // with gpu.uv.x = 0.5 and width 0.25, a cell at 0.5 starts at 0.5 + 0.25 * 0.5 = 0.625.
      const Rect uv{gpu.uv.x + gpu.uv.width * cell.uv.x, gpu.uv.y + gpu.uv.height * cell.uv.y,
                    gpu.uv.width * cell.uv.width, gpu.uv.height * cell.uv.height};
      Quad({o, o + h, o + w + h, o + w}, uv, color, gpu.id);
    }
    return;
  }
  if (image.type() == Image::Type::Filled) {
    const std::vector<Vec2> poly = FillPolygon(image.fillMethod(), image.fillOrigin(),
                                               image.fillClockwise(), image.fillAmount());
    // The polygon's points set both position and uv, so a partial fill cuts the picture off
    // instead of squeezing it.
    if (!poly.empty()) Fan(poly, c, gpu.uv, color, gpu.id);
    return;
  }
  Quad(c, gpu.uv, color, gpu.id);
}

void UiDrawer::DrawRawImage(const RawImage& image, const Corners& c, const Color& color) {
  const GLuint tex = image.texture() ? cache_.Get(image.texture()).id : cache_.white().id;
  Quad(c, image.uvRect(), color, tex);
}

void UiDrawer::DrawText(const Text& text, const Corners& c, const Color& color, float canvasScale) {
  if (text.text().empty() || text.fontSize() <= 0) return;
  const Rect rect = text.rectTransform().rect();
  const Vec2 ex = c[3] - c[0], ey = c[1] - c[0];
  const float widthPx = glm::length(ex), heightPx = glm::length(ey);
  if (widthPx <= 0.0f) return;
  // Screen pixels per canvas unit along the rectangle (rotation and scale included).
  const float scale = rect.width > 0.0f ? widthPx / rect.width : canvasScale;
  // Unit vectors along the rectangle's edges let the layout below work in unrotated pixels. With
  // no height, the up direction is ux turned a quarter turn anticlockwise, so the text still
  // draws.
  const Vec2 ux = ex / widthPx;
  const Vec2 uy = heightPx > 0.0f ? ey / heightPx : Vec2(-ux.y, ux.x);
  // Size 14 at scale 1.3 wants 18.2 pixels and asks for 18; with an atlas of 18, k is 18.2 / 18,
  // about 1.011.
  const float wanted = static_cast<float>(text.fontSize()) * scale;
  const FontAtlas* font = fonts_.Get(text.fontStyle(), static_cast<int>(std::lround(wanted)));
  if (!font) return;
  // The atlas is set at whole pixels; the rest of the size is a stretch.
  const float k = wanted / static_cast<float>(font->pixelSize());

  const std::vector<uint32_t> chars = VisibleCharacters(text.text());
  // Breaking lines and moving the pen share this function, so the widths that were fitted are the
  // widths drawn.
  const auto advance = [font, k](uint32_t cp) { return font->Advance(cp) * k; };
  const std::vector<TextLine> lines = BreakLines(chars, widthPx, advance);
  const float lineHeight = font->lineHeight() * k;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // Fractions of 0, 0.5 and 1 mean left, centre, right and bottom, middle, top. A block of 40 in a
  // height of 100 at fy = 0.5 has its top at 40 + 60 * 0.5 = 70. A taller block spills out of the
  // rectangle.
  const float fx = AnchorFractionX(text.alignment()), fy = AnchorFractionY(text.alignment());
  // Top of the block, in pixels up from the rectangle's bottom edge.
  const float top = blockHeight + (heightPx - blockHeight) * fy;
  Use(font->texture());
  for (size_t li = 0; li < lines.size(); ++li) {
    const TextLine& line = lines[li];
    float pen = (widthPx - line.width) * fx;
    const float baseline = top - static_cast<float>(li) * lineHeight - font->ascent() * k;
    for (size_t i = line.begin; i < line.end; ++i) {
      GlyphQuad q;
      if (font->Quad(chars[i], q)) {
        const Vec2 lo = Vec2(pen, baseline) + q.min * k, hi = Vec2(pen, baseline) + q.max * k;
        const auto at = [&](float x, float y) { return c[0] + ux * x + uy * y; };
        const Vertex v[4] = {
            {at(lo.x, lo.y).x, at(lo.x, lo.y).y, q.uvMin.x, q.uvMin.y, color.r, color.g, color.b,
             color.a},
            {at(lo.x, hi.y).x, at(lo.x, hi.y).y, q.uvMin.x, q.uvMax.y, color.r, color.g, color.b,
             color.a},
            {at(hi.x, hi.y).x, at(hi.x, hi.y).y, q.uvMax.x, q.uvMax.y, color.r, color.g, color.b,
             color.a},
            {at(hi.x, lo.y).x, at(hi.x, lo.y).y, q.uvMax.x, q.uvMin.y, color.r, color.g, color.b,
             color.a},
        };
        batch_.insert(batch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
      }
      // Outside the test above, so a character without a quad still takes up its width.
      pen += advance(chars[i]);
    }
  }
}

void UiDrawer::DrawParticles(const ParticleSystem& system, float canvasScale) {
  const GpuSprite gpu = cache_.Get(system.renderer.sprite.get());
  const Rect& uv = gpu.uv;
  Use(gpu.id);
  for (const Particle& p : system.particles()) {
    const Color& c = p.startColor;
    if (c.a <= 0.0f || p.startSize <= 0.0f) continue;
    // Half the side in pixels: size 10 at canvas scale 2 gives h = 10, a square of 20. The
    // position is used as it is, without the scale.
    const float h = p.startSize * canvasScale * 0.5f;
    const float x0 = p.position.x - h, x1 = p.position.x + h;
    const float y0 = p.position.y - h, y1 = p.position.y + h;
    const float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
    const Vertex v[4] = {{x0, y0, u0, v0, c.r, c.g, c.b, c.a},
                         {x0, y1, u0, v1, c.r, c.g, c.b, c.a},
                         {x1, y1, u1, v1, c.r, c.g, c.b, c.a},
                         {x1, y0, u1, v0, c.r, c.g, c.b, c.a}};
    batch_.insert(batch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
}

void UiDrawer::Fan(const std::vector<Vec2>& unit, const Corners& c, const Rect& uv,
                   const Color& color, GLuint texture) {
  Use(texture);
  // Only three corners are read, so the shape is taken to be a parallelogram.
  const Vec2 ex = c[3] - c[0], ey = c[1] - c[0];
  const auto vertex = [&](Vec2 p) {
    const Vec2 s = c[0] + ex * p.x + ey * p.y;
    return Vertex{s.x,     s.y,    uv.x + uv.width * p.x, uv.y + uv.height * p.y, color.r, color.g,
                  color.b, color.a};
  };
  // Each triangle starts at unit[0], so the polygon must be fully visible from that point, as a
  // convex one is. Five points give three triangles; fewer than three give none, and writing i + 1
  // avoids the unsigned wrap of size() - 1 on an empty list.
  for (size_t i = 1; i + 1 < unit.size(); ++i) {
    batch_.insert(batch_.end(), {vertex(unit[0]), vertex(unit[i]), vertex(unit[i + 1])});
  }
}

void UiDrawer::Quad(const Corners& c, const Rect& uv, const Color& color, GLuint texture) {
  Fan({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, c, uv, color, texture);
}

void UiDrawer::Use(GLuint texture) {
  if (texture == texture_) return;
  // The waiting triangles belong to the old texture, so they are drawn before texture_ changes.
  Flush();
  texture_ = texture;
}

void UiDrawer::Flush() {
  if (batch_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // glBufferData copies the vertices before it returns, so the batch can be cleared at once. Fresh
  // storage each time also lets GL finish reading an earlier batch without a wait.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
               batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

}  // namespace engine::gl
