#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/frontend/GlApi.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"

namespace engine::gl {

// One glyph's quad on the screen (pixels, y up from the baseline) and in the atlas.
struct GlyphQuad {
  Vec2 min, max;      // screen offset from the pen position
  Vec2 uvMin, uvMax;  // atlas coordinates (v up)
};

// A font rendered at one pixel size into a texture by stb_truetype: Latin-1, Latin Extended-A,
// the common punctuation and the euro sign. Other characters draw as '?'.
class FontAtlas {
 public:
  ~FontAtlas();
  // None, with an error, when the glyphs do not fit the largest texture.
  static std::unique_ptr<FontAtlas> Build(const stbtt_fontinfo& info,
                                          const std::vector<unsigned char>& data, int pixelSize);

  GLuint texture() const { return texture_; }
  int pixelSize() const { return pixelSize_; }
  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }
  // The pen's advance for a character.
  float Advance(uint32_t codepoint) const;
  // False for characters without ink (space).
  bool Quad(uint32_t codepoint, GlyphQuad& out) const;

 private:
  FontAtlas() = default;
  const stbtt_packedchar* Find(uint32_t codepoint) const;

  GLuint texture_ = 0;
  int size_ = 0;  // atlas side in pixels
  int pixelSize_ = 0;
  float ascent_ = 0, lineHeight_ = 0;
  std::vector<stbtt_packedchar> chars_;
};

// The Debian DejaVu Sans faces, loaded on first use, with an atlas per style and pixel size.
// A face file that is missing logs one error and falls back to the regular face; without that
// one no text is drawn.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  // None when no face could be loaded.
  const FontAtlas* Get(Text::FontStyle style, int pixelSize);

 private:
  struct Face {
    bool tried = false, ok = false;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
  };
  Face* LoadFace(int style);

  Face faces_[4];
  std::map<std::pair<int, int>, std::unique_ptr<FontAtlas>> atlases_;
};

// Decodes UTF-8; malformed bytes come out as U+FFFD, one per byte.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine::gl
