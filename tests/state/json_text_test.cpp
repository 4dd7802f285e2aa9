/*
 * Checks the limits put on JSON text before it is used: its size, its nesting depth and, on
 * request, repeated keys. A refused text gives a discarded value together with a reason in the
 * error string, and an accepted one leaves that string empty. Excerpts of parsed values are
 * checked for their order and length.
 */
#include "game/state/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Wraps the number 1 in depth pairs, so depth 2 gives [[1]]. The number itself is not counted as a
// level.
std::string Nested(size_t depth, const char* open = "[", const char* close = "]") {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += open;
  text += "1";
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

std::string NestedObjects(size_t depth) { return Nested(depth, "{\"a\":", "}"); }

TEST(JsonTextTest, DeepLargeOrBrokenTextIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;  // empty: parses
  };
  // Named so that it outlives the table, whose entries keep bare pointers into it.
  const std::string deep = "the text nests deeper than 64 levels";
  // 64 levels pass and 65 do not. The unclosed run of 100000 brackets reports its depth, not
  // broken JSON, so the depth check speaks before the end of the text is reached. In the last row
  // the two quotes bring 4194304 letters to 4194306 bytes.
  const Case cases[] = {
      {"64 arrays", Nested(64), ""},
      {"64 objects", NestedObjects(64), ""},
      {"65 arrays", Nested(65), deep.c_str()},
      {"a level table 65,000 deep", "{\"1\":" + Nested(65000) + "}", deep.c_str()},
      {"a catalogue 50,000 deep", NestedObjects(50000), deep.c_str()},
      {"deep but cut short", std::string(100000, '['), deep.c_str()},
      {"not JSON", "{\"a\": ", "the text is not JSON"},
      {"empty", "", "the text is not JSON"},
      {"over the size limit", "\"" + std::string(kMaxJsonBytes, 'x') + "\"",
       "the text is 4194306 bytes, over the limit of 4194304"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto plain = ParseJsonText<nlohmann::json>(c.text, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(plain.is_discarded(), *c.error != '\0');
    // Emptied so that the second parse has to set its own reason and cannot pass on the first
    // one's.
    error.clear();
    const auto ordered = ParseJsonText<nlohmann::ordered_json>(c.text, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(ordered.is_discarded(), *c.error != '\0');
  }
}

// Keys are compared per object: an inner a does not clash with the outer a, nor with one in a
// sibling object. Without the extra argument the same texts parse, repeats included.
TEST(JsonTextTest, RepeatedKeysAreRefusedOnlyWhenAskedAndOnlyWithinOneObject) {
  struct Case {
    const char* name;
    const char* text;
    const char* refusedError;  // empty: parses even when repeats are refused
  };
  const Case cases[] = {
      {"a key twice", R"({"a": 1, "a": 2})", "the text repeats the key a"},
      {"twice in an inner object", R"({"e": {"k": 1, "k": 2}})", "the text repeats the key k"},
      {"after an inner object closed", R"({"a": {"a": 1}, "b": {"a": 2}})", ""},
      {"in objects side by side in an array", R"([{"a": 1}, {"a": 2}])", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ParseJsonText<nlohmann::ordered_json>(c.text, error).is_discarded());
    EXPECT_EQ(error, "") << "kept by default";
    const auto refused = ParseJsonText<nlohmann::ordered_json>(c.text, error, RepeatedKeys::Refuse);
    EXPECT_EQ(error, c.refusedError);
    EXPECT_EQ(refused.is_discarded(), *c.refusedError != '\0');
  }
}

TEST(JsonTextTest, ExcerptsAreCutForTheLog) {
  std::string error;
  // The ordered type keeps b before a; the plain type would sort them.
  const auto small = ParseJsonText<nlohmann::ordered_json>(R"({"b": 1, "a": [true]})", error);
  EXPECT_EQ(JsonExcerpt(small), R"({"b":1,"a":[true]})") << "member order kept";

  // The text form has 5002 characters with its quotes. The opening quote uses one place of the
  // limit, leaving kMaxJsonExcerpt - 1 letters, and the three dots come on top of the limit.
  const nlohmann::json big = std::string(5000, 'x');
  const std::string excerpt = JsonExcerpt(big);
  EXPECT_EQ(excerpt.size(), kMaxJsonExcerpt + 3);
  EXPECT_EQ(excerpt, "\"" + std::string(kMaxJsonExcerpt - 1, 'x') + "...");
}

}  // namespace
}  // namespace game
