/*
 * Checks the steps that turn a string into lines of text: decoding UTF-8, removing rich text tags
 * and breaking lines to a width. Lines are index ranges into the decoded characters, so the tests
 * convert those ranges back to strings with Narrow before comparing. No font is needed, because
 * the line breaker takes the character widths from a callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/frontend/FontAtlas.h"
#include "engine/frontend/TextLayout.h"

namespace frontend_test {
namespace {

using engine::gl::BreakLines;
using engine::gl::VisibleCharacters;

// Covers the half-open range from b to e. The cast keeps only the low byte, so it suits ASCII text
// alone.
std::string Narrow(const std::vector<uint32_t>& chars, size_t b, size_t e) {
  std::string s;
  for (size_t i = b; i < e; ++i) s.push_back(static_cast<char>(chars[i]));
  return s;
}

TEST(TextLayoutTest, LinesBreakAtNewlinesAndBetweenWordsToFit) {
  struct Case {
    const char* text;
    // Measured in characters, as each one advances by 1; 0 means no limit. "park the" is 8 wide
    // and still fits a width of 8.
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"park the car", 0.0f, {"park the car"}},
      {"park the car", 8.0f, {"park the", "car"}},
      {"park the car", 4.0f, {"park", "the", "car"}},
      {"one\ntwo three", 20.0f, {"one", "two three"}},
      // A word longer than the line stands alone rather than being cut.
      {"a unbreakable b", 5.0f, {"a", "unbreakable", "b"}},
      {"", 10.0f, {""}},
  };
  const auto advance = [](uint32_t) { return 1.0f; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto chars = VisibleCharacters(c.text);
    const auto lines = BreakLines(chars, c.width, advance);
    // Stops here on a mismatch, since the loop below indexes both lists. Empty text still counts
    // as one line.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      // A range may include the space at which the line broke, so trailing spaces are stripped
      // before the comparison.
      std::string s = Narrow(chars, lines[i].begin, lines[i].end);
      while (!s.empty() && s.back() == ' ') s.pop_back();
      EXPECT_EQ(s, c.lines[i]);
      // The reported width leaves out that trailing space: "park" measures 4, not 5. An overlong
      // word reports its true width, 11 for "unbreakable" in a line of 5.
      EXPECT_FLOAT_EQ(lines[i].width, static_cast<float>(c.lines[i].size()));
    }
  }
}

TEST(TextLayoutTest, RichTextTagsAreTakenOutAndOtherAngleBracketsStay) {
  const auto chars =
      VisibleCharacters("<b>Park</b> <color=#ff0000>here</color> <3 <size=20>x</size>");
  // "<3" opens no known tag, so it is kept as text, while the tags with values vanish whole.
  EXPECT_EQ(Narrow(chars, 0, chars.size()), "Park here <3 x");
}

TEST(TextLayoutTest, Utf8DecodesAndBadBytesBecomeReplacementCharacters) {
  // Sequences of one, two and three bytes, then a byte that UTF-8 never uses. 0xC3 0xA9 joins 3 <<
  // 6 with 0x29 to 0xE9, and the bad byte uses up one character of its own.
  const auto chars = engine::gl::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xFF");
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[0], 'a');
  EXPECT_EQ(chars[1], 0xE9u);
  EXPECT_EQ(chars[2], 0x20ACu);
  EXPECT_EQ(chars[3], 0xFFFDu);
}

}  // namespace
}  // namespace frontend_test
