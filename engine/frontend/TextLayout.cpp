/*
 * Prepares text for drawing in two steps: VisibleCharacters decodes it and removes known markup
 * tags, and BreakLines splits characters into lines of measured width. Lines are index ranges into
 * the character list, so that list must stay unchanged while they are used.
 */
#include "engine/frontend/TextLayout.h"

#include <array>
#include <string_view>

#include "engine/frontend/FontAtlas.h"

namespace engine::gl {

std::vector<uint32_t> VisibleCharacters(const std::string& text) {
  static constexpr std::array<std::string_view, 8> kTags = {"b>",     "/b>",     "i>",    "/i>",
                                                            "color=", "/color>", "size=", "/size>"};
  std::vector<uint32_t> chars = DecodeUtf8(text);
  std::vector<uint32_t> out;
  out.reserve(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == '<') {
      // A known tag runs to its '>'; anything else is text.
      size_t close = i + 1;
      while (close < chars.size() && chars[close] != '>' && chars[close] != '<') ++close;
      // The scan also stops at another '<', so in "1 < 2 <b>" the first bracket stays text and the
      // tag is still found.
      if (close < chars.size() && chars[close] == '>') {
        std::string name;
        // Eight characters cover the longest entry, "/color>". The '>' is copied too, so "b>" does
        // not match "<bold>".
        for (size_t k = i + 1; k <= close && name.size() < 8; ++k) {
          name.push_back(chars[k] < 128 ? static_cast<char>(chars[k]) : '?');
        }
        bool known = false;
        for (std::string_view tag : kTags) {
          if (std::string_view(name).substr(0, tag.size()) == tag) known = true;
        }
        if (known) {
          i = close;
          continue;
        }
      }
    }
    out.push_back(chars[i]);
  }
  return out;
}

// Words wrap only at spaces, and a maxWidth of 0 or less turns wrapping off. A single word wider
// than the limit runs over it.
std::vector<TextLine> BreakLines(const std::vector<uint32_t>& chars, float maxWidth,
                                 const std::function<float(uint32_t)>& advance) {
  std::vector<TextLine> lines;
  TextLine line;
  line.begin = 0;
  float width = 0.0f;
  // The last space in the line: where it breaks, and the line's width before it.
  size_t breakAt = SIZE_MAX;
  float widthAtBreak = 0.0f;
  for (size_t i = 0; i < chars.size(); ++i) {
    const uint32_t c = chars[i];
    if (c == '\n') {
      line.end = i;
      line.width = width;
      lines.push_back(line);
      line.begin = i + 1;
      width = 0.0f;
      breakAt = SIZE_MAX;
      continue;
    }
    const float a = advance(c);
    if (c == ' ') {
      breakAt = i;
      widthAtBreak = width;
    } else if (maxWidth > 0.0f && width + a > maxWidth && breakAt != SIZE_MAX &&
               breakAt >= line.begin) {
      // With advances of 10 and a limit of 40, "aa bb" overflows at the last b: the line becomes
      // [0, 2) with width 20, and the next begins at 3, leaving out the space.
      line.end = breakAt;
      line.width = widthAtBreak;
      lines.push_back(line);
      line.begin = breakAt + 1;
      width = 0.0f;
      // Characters already passed since the space move to the new line, so their widths are added
      // up again.
      for (size_t k = line.begin; k < i; ++k) width += advance(chars[k]);
      breakAt = SIZE_MAX;
    }
    width += a;
  }
  // The last line is added even when empty, so empty text gives one line and a final newline adds
  // a blank one.
  line.end = chars.size();
  line.width = width;
  lines.push_back(line);
  // Trailing spaces do not count towards a line's width, so alignment sees the ink.
  for (TextLine& l : lines) {
    size_t e = l.end;
    while (e > l.begin && chars[e - 1] == ' ') {
      // Only the width shrinks; end still includes the spaces.
      l.width -= advance(' ');
      --e;
    }
  }
  return lines;
}

}  // namespace engine::gl
