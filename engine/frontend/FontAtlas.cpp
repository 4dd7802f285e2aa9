/*
 * Turns text into textured glyph quads: UTF-8 is decoded to code points, and a style and pixel
 * size select an atlas that supplies each code point's advance and quad. Atlases are built on
 * first request and cached, failures included, so neither a missing face nor an oversized text
 * size is retried. The range table ties packing to lookup: both walk it in the same order to
 * number the glyphs.
 */
#include "engine/frontend/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/frontend/GpuCache.h"

namespace engine::gl {

namespace {

struct Range {
  uint32_t first;
  int count;
};
// First code point and count, so {32, 95} covers 32 to 126. Glyph records lie end to end in this
// order, starting at 0, 95, 319 and 343, for 344 in all.
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x2010, 24}, {0x20AC, 1}};
constexpr int kMaxAtlas = 4096;

// Indexed by the style number that Fonts::Get passes on.
const char* kFacePaths[4] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
};

int GlyphCount() {
  int n = 0;
  for (const Range& r : kRanges) n += r.count;
  return n;
}

}  // namespace

FontAtlas::~FontAtlas() {
  // Still 0 when Build gave up before the upload. Deleting needs a current GL context.
  if (texture_) glDeleteTextures(1, &texture_);
}

std::unique_ptr<FontAtlas> FontAtlas::Build(const stbtt_fontinfo& info,
                                            const std::vector<unsigned char>& data, int pixelSize) {
  // Small text gets two samples a pixel across, which keeps thin strokes even.
  const int over = pixelSize < 40 ? 2 : 1;
  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  atlas->pixelSize_ = pixelSize;
  // Sized before packing, because the packer writes through pointers into this vector.
  atlas->chars_.resize(static_cast<size_t>(GlyphCount()));
  std::vector<unsigned char> coverage;
  int side = 128;
  // Tries 128, 256 and so on up to 4096 until every glyph fits. Each try starts from blank
  // coverage and rewrites the glyph records; if none fits, side leaves the loop at 8192.
  for (; side <= kMaxAtlas; side *= 2) {
    coverage.assign(static_cast<size_t>(side) * side, 0);
    stbtt_pack_context pc;
    // The 1 is the padding in pixels between glyphs, which keeps filtering from picking up a
    // neighbour's ink.
    if (!stbtt_PackBegin(&pc, coverage.data(), side, side, 0, 1, nullptr)) return nullptr;
    stbtt_PackSetOversampling(&pc, over, over);
    std::vector<stbtt_pack_range> ranges;
    int offset = 0;
    for (const Range& r : kRanges) {
      stbtt_pack_range pr{};
      pr.font_size = static_cast<float>(pixelSize);
      pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
      pr.num_chars = r.count;
      pr.chardata_for_range = atlas->chars_.data() + offset;
      offset += r.count;
      ranges.push_back(pr);
    }
    const int ok =
        stbtt_PackFontRanges(&pc, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pc);
    if (ok) break;
  }
  if (side > kMaxAtlas) {
    Log::Error("Text at {} pixels does not fit a {} pixel font atlas", pixelSize, kMaxAtlas);
    return nullptr;
  }
  // White ink whose alpha is the coverage, rows flipped so that v runs up as in every texture.
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      rgba[(static_cast<size_t>(side - 1 - y) * side + x) * 4 + 3] =
          coverage[static_cast<size_t>(y) * side + x];
    }
  }
  atlas->size_ = side;
  atlas->texture_ = GpuCache::Upload(side, side, rgba.data());
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  atlas->ascent_ = ascent * scale;
  // stb_truetype gives descent as a negative number below the baseline, so subtracting it adds to
  // the height.
  atlas->lineHeight_ = (ascent - descent + gap) * scale;
  return atlas;
}

const stbtt_packedchar* FontAtlas::Find(uint32_t cp) const {
  size_t offset = 0;
  for (const Range& r : kRanges) {
    // U+00E9 is 233, in the second range, so its record is 95 + (233 - 160) = 168.
    if (cp >= r.first && cp < r.first + static_cast<uint32_t>(r.count)) {
      return &chars_[offset + (cp - r.first)];
    }
    offset += static_cast<size_t>(r.count);
  }
  // The test for '?' itself stops the recursion from running forever.
  return cp == '?' ? nullptr : Find('?');
}

float FontAtlas::Advance(uint32_t cp) const {
  const stbtt_packedchar* c = Find(cp);
  return c ? c->xadvance : 0.0f;
}

bool FontAtlas::Quad(uint32_t cp, GlyphQuad& out) const {
  const stbtt_packedchar* c = Find(cp);
  if (!c || c->x1 <= c->x0 || c->y1 <= c->y0) return false;
  // The quad as stb_truetype places it (y down from the baseline), turned to y up.
  stbtt_aligned_quad q;
  float x = 0.0f, y = 0.0f;
  const size_t index = static_cast<size_t>(c - chars_.data());
  // Starting the pen at 0, 0 makes the quad relative to the pen; the advanced x is dropped, since
  // callers use Advance. The final 0 leaves positions unrounded.
  stbtt_GetPackedQuad(chars_.data(), size_, size_, static_cast<int>(index), &x, &y, &q, 0);
  // Negating y swaps the edges: y0 = -10 and y1 = 2 become a top of 10 and a bottom of -2.
  out.min = {q.x0, -q.y1};
  out.max = {q.x1, -q.y0};
  out.uvMin = {q.s0, 1.0f - q.t1};
  out.uvMax = {q.s1, 1.0f - q.t0};
  return true;
}

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Face* Fonts::LoadFace(int style) {
  Face& f = faces_[style];
  // A failed face stays failed, so its file is read and its error logged only once.
  if (f.tried) return f.ok ? &f : nullptr;
  f.tried = true;
  std::ifstream in(kFacePaths[style], std::ios::binary);
  f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The font info keeps a pointer into data, so the bytes must stay put as long as the face is
  // used.
  if (f.data.empty() || !stbtt_InitFont(&f.info, f.data.data(), 0)) {
    Log::Error("Font '{}' is missing or unreadable (package fonts-dejavu-core)", kFacePaths[style]);
    f.data.clear();
    return nullptr;
  }
  f.ok = true;
  return &f;
}

const FontAtlas* Fonts::Get(Text::FontStyle style, int pixelSize) {
  int s = static_cast<int>(style);
  if (s < 0 || s > 3) s = 0;
  // Clamped before the key is made, so sizes 256 and 300 share one atlas.
  pixelSize = std::clamp(pixelSize, 1, 256);
  const auto key = std::make_pair(s, pixelSize);
  if (auto it = atlases_.find(key); it != atlases_.end()) return it->second.get();
  Face* face = LoadFace(s);
  // The fallback atlas is stored under the requested style, so later calls find it directly.
  if (!face && s != 0) face = LoadFace(0);
  if (!face) {
    atlases_[key] = nullptr;
    return nullptr;
  }
  auto atlas = FontAtlas::Build(face->info, face->data, pixelSize);
  // The map keeps ownership; the pointer lasts as long as this Fonts object.
  const FontAtlas* out = atlas.get();
  atlases_[key] = std::move(atlas);
  return out;
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // Checked before the loop so that a sequence cut off at the end is not read past the text.
    bool ok = len > 0 && i + static_cast<size_t>(len) <= n;
    for (int k = 1; ok && k < len; ++k) {
      if ((s[i + static_cast<size_t>(k)] & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
      cp = (cp << 6) | (s[i + static_cast<size_t>(k)] & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skipping just one byte lets decoding pick up again at the next valid lead byte.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace engine::gl
