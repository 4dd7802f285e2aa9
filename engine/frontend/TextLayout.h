#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::gl {

// Characters of a text as drawn: rich-text tags (<b>, <i>, <color=...>, <size=...> and their
// ends) are taken out, since the drawer sets a text in one style and colour.
std::vector<uint32_t> VisibleCharacters(const std::string& text);

// One line of a laid-out text: the characters [begin, end) and its width.
struct TextLine {
  size_t begin = 0, end = 0;
  float width = 0.0f;
};

// Breaks characters into lines at newlines and, when `maxWidth` is positive, between words so
// that each line fits it; a word wider than the line stands on a line of its own. Spaces at a
// break are dropped from the line's width.
std::vector<TextLine> BreakLines(const std::vector<uint32_t>& chars, float maxWidth,
                                 const std::function<float(uint32_t)>& advance);

}  // namespace engine::gl
