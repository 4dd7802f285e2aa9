/*
 * Pins down the text that ArrayPrefs leaves in the settings store and its handling of damaged,
 * missing and unsuitable values. Number and flag arrays are one Base64 text that opens with a type
 * byte; string arrays put a Base64 header of lengths before a "|" and the joined text after it.
 * The tests look at the raw text through Prefs and at the arrays through ArrayPrefs, so both ends
 * are held to the same format. They share the key "k", so the loops clear or overwrite it before
 * each case.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/state/ArrayPrefs.h"
#include "tests/state/StateFixture.h"

namespace game::testing {
namespace {

using engine::LogLevel;
using engine::Prefs;

// One array written through the extension: the exact text it must leave in the store, and a
// check that reading it back gives the same array.
struct CodecCase {
  std::string name;
  std::function<bool()> write;
  std::string stored;
  std::function<bool()> readsBack;
};

// The lambdas carry their own copy of the array, because they run after this call has returned.
CodecCase Ints(std::string name, std::vector<int32_t> v, std::string stored) {
  return {name, [v] { return ArrayPrefs::SetIntArray("k", v); }, stored,
          [v] { return ArrayPrefs::GetIntArray("k") == v; }};
}
CodecCase Floats(std::string name, std::vector<float> v, std::string stored) {
  return {name, [v] { return ArrayPrefs::SetFloatArray("k", v); }, stored,
          [v] { return ArrayPrefs::GetFloatArray("k") == v; }};
}
CodecCase Bools(std::string name, std::vector<bool> v, std::string stored) {
  return {name, [v] { return ArrayPrefs::SetBoolArray("k", v); }, stored,
          [v] { return ArrayPrefs::GetBoolArray("k") == v; }};
}
CodecCase Strings(std::string name, std::vector<std::string> v, std::string stored) {
  return {name, [v] { return ArrayPrefs::SetStringArray("k", v); }, stored,
          [v] { return ArrayPrefs::GetStringArray("k") == v; }};
}

class ArrayPrefsTest : public StateTest {};

TEST_F(ArrayPrefsTest, WritesTheStoredFormatByteForByteAndReadsItBack) {
  // Int and float arrays store no count, since the length follows from the bytes after the type
  // byte, four to an element. Bools are packed eight to a byte, lowest bit first, so they need a
  // count: 141 of them take 18 bytes, with spare bits at the end. A string header has one length
  // byte per element, as in 2, 0, 1 for {"ab", "", "c"}.
  const std::vector<CodecCase> cases = {
      // 01 | 01 00 00 00 | 02 00 00 00
      Ints("int {1, 2}", {1, 2}, "AQEAAAACAAAA"),
      Ints("int {}", {}, "AQ=="),
      Ints("int {-1}", {-1}, "Af////8="),
      // 00 | 00 00 80 3F | 00 00 00 3F
      Floats("float {1.0, 0.5}", {1.0f, 0.5f}, "AAAAgD8AAAA/"),
      // 02 | 03 00 00 00 | 05
      Bools("bool {true, false, true}", {true, false, true}, "AgMAAAAF"),
      Bools("bool {}", {}, "AgAAAAA="),
      // 02 | 8D 00 00 00 | 18 zero bytes
      Bools("bool 141 x false", std::vector<bool>(141, false), "Ao0AAAAAAAAAAAAAAAAAAAAAAAAAAAA="),
      // 02 | 09 00 00 00 | FF 01: the ninth element spills into a second byte
      Bools("bool 9 x true", std::vector<bool>(9, true), "AgkAAAD/AQ=="),
      // 03 02 00 01 | "abc"
      Strings("string {ab, , c}", {"ab", "", "c"}, "AwIAAQ==|abc"),
      Strings("string {}", {}, "Aw==|"),
      // Lengths count UTF-16 units: one for "é", two for an emoji beyond U+FFFF.
      Strings("string {é}", {"é"}, "AwE=|é"),
      Strings("string {😀}", {"😀"}, "AwI=|😀"),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a write that stored nothing could pass on text left by the case before.
    store.DeleteAll();
    EXPECT_TRUE(c.write());
    EXPECT_EQ(Prefs::GetString("k", "<none>"), c.stored);
    EXPECT_TRUE(c.readsBack());
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Array writes do not save the store; that is left to the caller.
  EXPECT_EQ(store.SaveCount(), 0);
}

enum class Reader { Int, Float, Bool, String };

// Lets a table row name its getter as data. The getters return different types, so emptiness is
// the one result they can share.
bool ReadsEmpty(Reader reader, const std::string& key) {
  switch (reader) {
    case Reader::Int: return ArrayPrefs::GetIntArray(key).empty();
    case Reader::Float: return ArrayPrefs::GetFloatArray(key).empty();
    case Reader::Bool: return ArrayPrefs::GetBoolArray(key).empty();
    case Reader::String: return ArrayPrefs::GetStringArray(key).empty();
  }
  // Reached only by a value outside the enum, which then counts as not empty and fails the
  // expectation.
  return false;
}

TEST_F(ArrayPrefsTest, AValueThatFailsACheckReadsEmptyAndLogsWhy) {
  struct Case {
    const char* name;
    std::string stored;
    Reader reader;
    std::string error;
  };
  // The sizes decide most rows. Three bytes are a type byte and half an int; a bool array needs
  // five bytes before its first bits; a count of 9 does not fit the eight bits of one byte. For
  // strings, the header's lengths must fit the text and end between characters: a length of 1
  // would cut an emoji, which takes two units.
  const std::vector<Case> cases = {
      {"int array of 3 bytes", "AQEA", Reader::Int, "Corrupt preference file for k"},
      {"int read of a float array", "AAAAgD8=", Reader::Int, "k is not a Int32 array"},
      {"float read of an int array", "AQEAAAA=", Reader::Float, "k is not a Float array"},
      {"empty text", "", Reader::Int, "Corrupt preference file for k"},
      {"empty text, float", "", Reader::Float, "Corrupt preference file for k"},
      {"not Base64", "not base64!", Reader::Int, "Corrupt preference file for k"},
      {"not Base64, bool", "@@@@", Reader::Bool, "Corrupt preference file for k"},
      {"separator too early", "Aw|x", Reader::String, "Corrupt preference file for k"},
      {"no separator", "AwIAAQ==abc", Reader::String, "Corrupt preference file for k"},
      {"header not Base64", "A@==|x", Reader::String, "Corrupt preference file for k"},
      {"string read of an int header", "AQ==|", Reader::String, "k is not a string array"},
      {"element longer than the text", "AwU=|abc", Reader::String, "Corrupt preference file for k"},
      {"element ends inside a character", "AwE=|😀", Reader::String,
       "Corrupt preference file for k"},
      {"bool of 3 bytes", "AgAA", Reader::Bool, "Corrupt preference file for k"},
      {"bool read of an int array", "AQEAAAA=", Reader::Bool, "k is not a boolean array"},
      {"bool count beyond the stored bits", "AgkAAAAA", Reader::Bool,
       "Corrupt preference file for k"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    log.Clear();
    // Goes round the array writer to plant text that it would not produce.
    Prefs::SetString("k", c.stored);
    EXPECT_TRUE(ReadsEmpty(c.reader, "k"));
    // An assertion, since back() on an empty log would be undefined.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries().back().text, c.error);
  }
}

// A missing key is an ordinary state, unlike a key holding empty text, which is reported as
// corrupt.
TEST_F(ArrayPrefsTest, AMissingKeyReadsEmptyWithoutComplaint) {
  for (Reader reader : {Reader::Int, Reader::Float, Reader::Bool, Reader::String}) {
    EXPECT_TRUE(ReadsEmpty(reader, "missing"));
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ArrayPrefsTest, ReadWithDefaultAndLengthFillsOnlyAMissingKey) {
  EXPECT_EQ(ArrayPrefs::GetIntArray("k", 7, 3), (std::vector<int32_t>{7, 7, 7}));
  // The same key serves all four types because handing out defaults stores nothing; an int array
  // left under "k" would fail the type check here.
  EXPECT_EQ(ArrayPrefs::GetFloatArray("k", 0.5f, 2), (std::vector<float>{0.5f, 0.5f}));
  EXPECT_EQ(ArrayPrefs::GetBoolArray("k", true, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("k", "x", 1), (std::vector<std::string>{"x"}));

  // A stored array wins whatever its length, even a corrupt one that reads empty.
  ArrayPrefs::SetIntArray("k", {4});
  EXPECT_EQ(ArrayPrefs::GetIntArray("k", 7, 3), (std::vector<int32_t>{4}));
  Prefs::SetString("k", "AQEA");
  EXPECT_TRUE(ArrayPrefs::GetIntArray("k", 7, 3).empty());
}

TEST_F(ArrayPrefsTest, TextArrayWriteRefusesLongMissingOrBrokenElementsAndKeepsTheOldValue) {
  struct Case {
    const char* name;
    // The optional lets a row hold a missing element, which a plain string could not tell from an
    // empty one.
    std::vector<std::optional<std::string>> values;
    std::string error;  // empty: accepted
  };
  std::string emoji128;
  // Each emoji is two UTF-16 units, so 128 of them make 256, one over the limit.
  for (int i = 0; i < 128; ++i) emoji128 += "😀";
  std::string e255;
  // 255 units but 510 bytes in UTF-8; accepting it shows that the limit counts units and not
  // bytes.
  for (int i = 0; i < 255; ++i) e255 += "é";
  const std::string tooLong = "Strings cannot be longer than 255 characters when setting k";
  const std::string notUtf8 = "Strings must be valid UTF-8 when setting k";
  // Each element is checked by itself: the bytes C2 and 88 are refused as two elements although
  // joined they form a valid character, which the last row accepts.
  const std::vector<Case> cases = {
      {"256 units", {"ok", std::string(256, 'a')}, tooLong},
      {"128 emoji are 256 units", {emoji128}, tooLong},
      {"missing element",
       {"ok", std::nullopt},
       "Can't save null entries in the string array when setting k"},
      {"halves of one character", {"\xC2", "\x88"}, notUtf8},
      {"stray continuation byte", {"ok\x80"}, notUtf8},
      {"over-long slash", {"\xC0\xAF"}, notUtf8},
      {"surrogate", {"\xED\xA0\x80"}, notUtf8},
      {"past U+10FFFF", {"\xF4\x90\x80\x80"}, notUtf8},
      {"255 units", {std::string(255, 'a')}, ""},
      {"255 two-byte characters", {e255}, ""},
      {"whole characters back to back", {"\xC2\x88", "é", "😀", ""}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Gives every round a known old value, so a refused write can be seen to have left it alone.
    ArrayPrefs::SetStringArray("k", std::vector<std::string>{"old"});
    const bool stored = ArrayPrefs::SetStringArray("k", c.values);
    if (c.error.empty()) {
      EXPECT_TRUE(stored);
      std::vector<std::string> written;
      // Accepted rows hold no missing element, so each optional can be unwrapped.
      for (const auto& v : c.values) written.push_back(*v);
      EXPECT_EQ(ArrayPrefs::GetStringArray("k"), written);
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
    } else {
      EXPECT_FALSE(stored);
      EXPECT_EQ(ArrayPrefs::GetStringArray("k"), (std::vector<std::string>{"old"}));
      EXPECT_TRUE(log.ContainsExact(LogLevel::Error, c.error));
    }
  }
}

TEST_F(ArrayPrefsTest, BooleansAreOneAndZeroAndOnlyOneIsTrue) {
  EXPECT_TRUE(ArrayPrefs::SetBool("b", true));
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("b", -1), 1);
  ArrayPrefs::SetBool("b", false);
  EXPECT_EQ(Prefs::GetInt("b", -1), 0);
  EXPECT_FALSE(ArrayPrefs::GetBool("b", true));

  Prefs::SetInt("b", 2);
  EXPECT_FALSE(ArrayPrefs::GetBool("b"));
  // A default stands in only for a missing key; the stored 2 is simply not 1 and reads false.
  EXPECT_FALSE(ArrayPrefs::GetBool("b", true));

  EXPECT_FALSE(ArrayPrefs::GetBool("missing"));
  EXPECT_TRUE(ArrayPrefs::GetBool("missing", true));
  EXPECT_FALSE(ArrayPrefs::GetBool("missing", false));
  EXPECT_EQ(store.SaveCount(), 0);
}

}  // namespace
}  // namespace game::testing
