#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "tests/store/SqliteTestDb.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> Open() { return std::make_unique<SqliteStore>(path); }

  std::vector<fs::path> DamagedFiles() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      if (entry.path().filename().string().starts_with("settings.db.damaged-")) {
        out.push_back(entry.path());
      }
    }
    return out;
  }

  testing_support::TempDir dir;
  std::string path = dir.File("settings.db");
};

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Each case writes one key and states what every kind of read returns; the sentinels are the
// defaults, so a wrong-kind read must show them.
constexpr int32_t kIntDefault = -77;
constexpr float kFloatDefault = -7.5f;
const std::string kTextDefault = "default";

struct KindCase {
  const char* name;
  std::function<void(Store&)> write;
  int32_t asInt;
  float asFloat;
  std::string asText;
};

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
         s.SetString("k", "x");
         s.SetInt("k", 5);
       },
       5, kFloatDefault, kTextDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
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
    store.SetString("after", "kept");
    store.Save();
  }
  SqliteStore store(path);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetString("after"), "kept");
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
  EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs"), "text");
  EXPECT_EQ(raw.Text("SELECT value FROM prefs"), value);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& file, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Garbage(size_t size) {
  std::string bytes(size, '\0');
  uint32_t x = 12345;
  for (char& c : bytes) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

// Fills the file with enough keys to span many pages, then closes it cleanly.
void MakeLargeStore(const std::string& path) {
  SqliteStore store(path);
  for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
  store.Save();
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
};

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes", [](const std::string& p) { WriteFile(p, Garbage(8192)); }},
      {"text file", [](const std::string& p) { WriteFile(p, "coins=10\nname=Ada\n"); }},
      {"garbage pages after a good header",
       [](const std::string& p) {
         MakeLargeStore(p);
         WriteFile(p, Garbage(16384), 8192);
       }},
      {"another program's table",
       [](const std::string& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& old : DamagedFiles()) fs::remove(old);
    fs::remove(path);
    c.damage(path);
    const std::string before = ReadFile(path);

    LogCapture log;
    {
      SqliteStore store(path);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_FALSE(store.HasKey("key1"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, path));
      EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));

      auto moved = DamagedFiles();
      ASSERT_EQ(moved.size(), 1u);
      EXPECT_EQ(store.MovedAsidePath(), moved[0].string());
      EXPECT_TRUE(ReadFile(moved[0]) == before) << "the moved file differs from the original";

      store.SetInt("fresh", 1);
      store.Save();
    }
    log.Clear();
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}

TEST_F(SqliteStoreTest, EmptyFileIsAFreshStoreNotDamage) {
  WriteFile(path, "");
  LogCapture log;
  SqliteStore store(path);
  store.SetInt("a", 1);
  store.Save();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(DamagedFiles().empty());
  EXPECT_EQ(SqliteStore(path).GetInt("a"), 1);
}

TEST_F(SqliteStoreTest, UnreadableRowReadsAsDefaultAndIsRemovedOnSave) {
  {
    SqliteStore store(path);
    store.SetInt("good", 1);
    store.Save();
  }
  ASSERT_TRUE(SqliteTestDb(path).Exec(
      "INSERT INTO prefs VALUES ('bad', 1, 'not a number'), ('odd', 9, 1)"));

  LogCapture log;
  {
    SqliteStore store(path);
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_EQ(store.GetInt("bad", 5), 5);
    EXPECT_FALSE(store.HasKey("odd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"bad\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"odd\""));
    store.Save();
  }
  EXPECT_EQ(SqliteTestDb(path).Int("SELECT count(*) FROM prefs"), 1);
  EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(SqliteStoreTest, UnopenableFileLeavesAWorkingMemoryStore) {
  const std::string nowhere = dir.File("missing-folder/settings.db");
  LogCapture log;
  SqliteStore store(nowhere);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, nowhere));
  store.SetInt("a", 4);
  store.Save();
  EXPECT_EQ(store.GetInt("a"), 4);
  EXPECT_EQ(store.Path(), nowhere);
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace engine
