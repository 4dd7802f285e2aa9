/*
 * Checks how the settings store behaves when nothing is wrong with its file: what reads return for
 * each kind of value, when changes reach the disk, and how little a save writes. Changes go to
 * memory first and to the file on Save, so the tests look at both sides. They read back through
 * the store itself, then through a reopened store or a plain SQLite connection to the same file.
 * Each test works in its own temporary folder.
 */
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "tests/store/SqliteTestDb.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string path = dir.File("settings.db");
};

// Floats are compared by bits because NaN never equals itself, while -0.0 equals 0.0 although
// their patterns differ (0x80000000 and 0).
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Each case writes one key and states what every kind of read returns; the sentinels are the
// defaults, so a wrong-kind read must show them.
constexpr int32_t kIntDefault = -77;
constexpr float kFloatDefault = -7.5f;
const std::string kTextDefault = "default";

// `write` must use the key "k", the one ExpectReads looks up. The as... fields hold the written
// value for the matching kind and the default for the other two.
struct KindCase {
  const char* name;
  std::function<void(Store&)> write;
  int32_t asInt;
  float asFloat;
  std::string asText;
};

// Called both before the save and after reopening, so the values in memory and those from the file
// have to pass the same checks.
void ExpectReads(const Store& store, const KindCase& c) {
  EXPECT_TRUE(store.HasKey("k"));
  EXPECT_EQ(store.GetInt("k", kIntDefault), c.asInt);
  EXPECT_EQ(Bits(store.GetFloat("k", kFloatDefault)), Bits(c.asFloat));
  EXPECT_EQ(store.GetString("k", kTextDefault), c.asText);
}

TEST_F(SqliteStoreTest, EachKindReadsBackExactlyAndOtherKindsReadAsDefault) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<KindCase> cases = {
      {"int", [](Store& s) { s.SetInt("k", 42); }, 42, kFloatDefault, kTextDefault},
      {"int min", [](Store& s) { s.SetInt("k", INT32_MIN); }, INT32_MIN, kFloatDefault,
       kTextDefault},
      {"int max", [](Store& s) { s.SetInt("k", INT32_MAX); }, INT32_MAX, kFloatDefault,
       kTextDefault},
      {"float", [](Store& s) { s.SetFloat("k", 0.1f); }, kIntDefault, 0.1f, kTextDefault},
      {"float whole", [](Store& s) { s.SetFloat("k", 3.0f); }, kIntDefault, 3.0f, kTextDefault},
      {"float -0", [](Store& s) { s.SetFloat("k", -0.0f); }, kIntDefault, -0.0f, kTextDefault},
      {"float denormal", [=](Store& s) { s.SetFloat("k", tiny); }, kIntDefault, tiny, kTextDefault},
      {"float inf", [=](Store& s) { s.SetFloat("k", -inf); }, kIntDefault, -inf, kTextDefault},
      {"float nan", [=](Store& s) { s.SetFloat("k", nan); }, kIntDefault, nan, kTextDefault},
      {"text", [](Store& s) { s.SetString("k", "12"); }, kIntDefault, kFloatDefault, "12"},
      {"empty text", [](Store& s) { s.SetString("k", ""); }, kIntDefault, kFloatDefault, ""},
      {"text with NUL", [](Store& s) { s.SetString("k", std::string("a\0b", 3)); }, kIntDefault,
       kFloatDefault, std::string("a\0b", 3)},
      {"last write sets the kind",
       [](Store& s) {
         // The integer must replace the text altogether: a text read afterwards gives the default,
         // not "x".
         s.SetString("k", "x");
         s.SetInt("k", 5);
       },
       5, kFloatDefault, kTextDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the key left by the previous case could make a failed write look like a
    // success.
    fs::remove(path);
    {
      SqliteStore store(path);
      c.write(store);
      ExpectReads(store, c);  // before any save
      store.Save();
    }
    SqliteStore reopened(path);
    ExpectReads(reopened, c);
  }
}

TEST_F(SqliteStoreTest, MissingKeyReadsAsDefault) {
  SqliteStore store(path);
  EXPECT_FALSE(store.HasKey("none"));
  EXPECT_EQ(store.GetInt("none", 3), 3);
  EXPECT_EQ(store.GetFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("none", "d"), "d");
}

TEST_F(SqliteStoreTest, WritesAreVisibleAtOnceButReachTheFileOnlyOnSave) {
  SqliteStore store(path);
  store.SetInt("coins", 10);
  store.SetString("name", "Ada");
  EXPECT_EQ(store.GetInt("coins"), 10);
  EXPECT_EQ(store.GetString("name"), "Ada");

  // Opened while the first store is still alive, so it can only know what is in the file, and
  // nothing has been saved yet.
  EXPECT_FALSE(SqliteStore(path).HasKey("coins"));
  store.Save();
  SqliteStore other(path);
  EXPECT_EQ(other.GetInt("coins"), 10);
  EXPECT_EQ(other.GetString("name"), "Ada");
}

TEST_F(SqliteStoreTest, UnsavedChangesAreLostWhenTheStoreCloses) {
  {
    SqliteStore store(path);
    store.SetInt("a", 1);
    store.Save();
    store.SetInt("a", 2);
    // Neither the new value nor the deletion was saved, so the file keeps the 1 from the only
    // Save.
    store.DeleteAll();
  }
  EXPECT_EQ(SqliteStore(path).GetInt("a"), 1);
}

TEST_F(SqliteStoreTest, SaveWritesOnlyTheKeysThatChanged) {
  SqliteStore store(path);
  store.SetInt("changed", 1);
  store.SetInt("untouched", 2);
  store.SetInt("same", 3);
  store.Save();

  // Another writer edits the file behind the store; a save that rewrote every key would undo
  // those edits.
  SqliteTestDb raw(path);
  ASSERT_TRUE(raw.Exec("UPDATE prefs SET value = 200 WHERE key = 'untouched'"));
  ASSERT_TRUE(raw.Exec("UPDATE prefs SET value = 300 WHERE key = 'same'"));
  store.SetInt("changed", 10);
  store.SetInt("same", 3);  // same value as in memory: not a change
  store.Save();

  EXPECT_EQ(raw.Int("SELECT value FROM prefs WHERE key = 'changed'"), 10);
  EXPECT_EQ(raw.Int("SELECT value FROM prefs WHERE key = 'untouched'"), 200);
  EXPECT_EQ(raw.Int("SELECT value FROM prefs WHERE key = 'same'"), 300);
}

TEST_F(SqliteStoreTest, SaveWithoutChangesCommitsNothing) {
  SqliteStore store(path);
  store.SetInt("a", 1);
  store.Save();
  SqliteTestDb raw(path);
  // data_version moves whenever another connection commits.
  int64_t version = raw.Int("PRAGMA data_version");

  // First a save with nothing set since the last one, then one after setting the value already
  // held. Neither may commit.
  store.Save();
  store.SetInt("a", 1);
  store.Save();
  EXPECT_EQ(raw.Int("PRAGMA data_version"), version);

  store.SetInt("a", 2);
  store.Save();
  EXPECT_NE(raw.Int("PRAGMA data_version"), version);
}

TEST_F(SqliteStoreTest, DeletesReachTheFileOnSave) {
  {
    SqliteStore store(path);
    for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
    store.Save();
    store.DeleteKey("b");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("b", -1), -1);
    store.Save();
  }
  {
    SqliteStore store(path);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    // Set after DeleteAll and before the same Save, so the save must clear the old rows without
    // losing this one.
    store.SetString("after", "kept");
    store.Save();
  }
  SqliteStore store(path);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetString("after"), "kept");
  // Counts the rows directly, which would also reveal deleted keys that the store hides but leaves
  // in the file.
  EXPECT_EQ(SqliteTestDb(path).Int("SELECT count(*) FROM prefs"), 1);
}

TEST_F(SqliteStoreTest, Utf8TextAndKeysRoundTripAsText) {
  const std::string key = "naïve-ключ-🚗";
  const std::string value = "Grüße, 日本語, émoji 🚦 and a combining é";
  {
    SqliteStore store(path);
    store.SetString(key, value);
    store.Save();
  }
  EXPECT_EQ(SqliteStore(path).GetString(key), value);
  SqliteTestDb raw(path);
  // typeof() shows that the value is stored as text and not as a blob, so other SQLite tools can
  // read it.
  EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs"), "text");
  EXPECT_EQ(raw.Text("SELECT value FROM prefs"), value);
}

}  // namespace
}  // namespace engine
