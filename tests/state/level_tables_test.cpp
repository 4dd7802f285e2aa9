/*
 * Checks how LoadDynamicData turns eight JSON level tables into integer arrays in the preferences,
 * one array per chapter and member with one element per level. The fixture writes tables whose
 * cells are all different, so a value stored in the wrong place is noticed. Tests then damage a
 * table, run the loader again and compare the arrays and log lines; many expectations rest on the
 * values a good first start has stored. VornGameConstants reads the same arrays back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/VornGameConstants.h"
#include "tests/state/TablesFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// Runs parallel to kSuffixes: the member at an index is stored under the suffix at that index. A
// member number in the tests is this index, so 3 is the bonus and 6 the gold time.
const char* const kMembers[] = {"Star_1",      "Star_2",      "Star_3",   "Level_Bonus",
                                "Bronze_Time", "Silver_Time", "Gold_Time"};
const char* const kSuffixes[] = {"_star_1", "_star_2", "_star_3", "_bonus",
                                 "Bronze",  "Silver",  "Gold"};

// A value no two cells share: chapter, level and member are readable in its digits.
int Cell(int chapter, int level, int member) { return chapter * 1000 + level * 10 + member; }

nlohmann::json Table(int chapter, double version = 1.0) {
  nlohmann::json t = {{"Version", version}};
  for (int l = 1; l <= 10; ++l) {
    // Indexing creates the level object on first use. Chapter 3, level 4, member 6 gets 3046;
    // level 10 carries into the hundreds, so chapter 1, level 10, member 4 gets 1104.
    for (int m = 0; m < 7; ++m) t[std::to_string(l)][kMembers[m]] = Cell(chapter, l, m);
  }
  return t;
}

// The array a chapter should have for one member. Level 1 is element 0, so level n is found at n -
// 1.
std::vector<int> Column(int chapter, int member) {
  std::vector<int> v;
  for (int l = 1; l <= 10; ++l) v.push_back(Cell(chapter, l, member));
  return v;
}

std::string Mode(int chapter) { return "Chapter" + std::to_string(chapter); }

class LevelTablesTest : public testing::TablesTest {
 protected:
  void WriteAllTables() {
    for (int c = 1; c <= 8; ++c) WriteTable(c, Table(c));
  }
  void WriteTable(int chapter, const nlohmann::json& table) {
    WriteResource("chapter" + std::to_string(chapter) + "_level_data_1_0", table.dump());
  }
  LoadDynamicData* StartLoader() {
    auto* loader = engine::GameObject::Create("LoadDynamicData")->AddComponent<LoadDynamicData>();
    tw.Step();
    return loader;
  }
};

TEST_F(LevelTablesTest, EveryChapterBecomesSevenTenElementArraysWithOneSave) {
  WriteAllTables();
  StartLoader();

  for (int c = 1; c <= 8; ++c) {
    for (int m = 0; m < 7; ++m) {
      SCOPED_TRACE(Mode(c) + kSuffixes[m]);
      EXPECT_EQ(ArrayPrefs::GetIntArray(Mode(c) + kSuffixes[m]), Column(c, m));
    }
  }
  // Eight chapters with seven members make 56 arrays, yet the store is saved once for all of them.
  EXPECT_EQ(tw.store().SaveCount(), 1);
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Chapter data loaded"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Info, "Level Data url -got json string ---dynamic version1 0"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // The facade reads the tables back.
  EXPECT_EQ(VornGameConstants::GetMedalTime(GameMode::Chapter3, MedalType::Gold, 4), Cell(3, 4, 6));
  EXPECT_EQ(VornGameConstants::GetMedalTime(GameMode::Chapter1, MedalType::Bronze, 10),
            Cell(1, 10, 4));
  // GetPotentialLevelReward() takes no mode, so the current one decides the table. For level 5 of
  // chapter 2 it adds three stars and the bonus: 2050 + 2051 + 2052 + 2053 = 8206.
  VornGameConstants::gameMode(GameMode::Chapter2);
  EXPECT_EQ(VornGameConstants::GetPotentialLevelReward(5),
            Cell(2, 5, 0) + Cell(2, 5, 1) + Cell(2, 5, 2) + Cell(2, 5, 3));
}

TEST_F(LevelTablesTest, MissingMemberReadsZeroAndOnlyLevelsOneToTenCount) {
  WriteAllTables();
  nlohmann::json t = Table(1);
  t["4"].erase("Gold_Time");
  // A complete eleventh level with its own gold time; if it were read, the array would have an
  // extra element.
  t["11"] = t["1"];
  t["11"]["Gold_Time"] = 999;
  WriteTable(1, t);
  StartLoader();

  std::vector<int> gold = Column(1, 6);
  // Element 3 is level 4, whose gold time was erased above.
  gold[3] = 0;
  EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter1Gold"), gold);
  EXPECT_EQ(VornGameConstants::GetMedalTime(GameMode::Chapter1, MedalType::Gold, 4), 0);
  EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter1_star_1").size(), 10u);
}

TEST_F(LevelTablesTest, ArraysAreRewrittenAtEveryStartWhateverTheVersions) {
  WriteAllTables();
  WriteTable(2, Table(2, 0.5));
  ArrayPrefs::SetIntArray("Chapter2Gold", {1, 2, 3});
  // Element 1 belongs to chapter 2: the stored version 7 is newer than the table's 0.5, and the
  // array must be rewritten all the same.
  VornGameConstants::DynamicVersionChapters({0, 7, 0, 0, 0, 0, 0, 0, 0, 0});
  StartLoader();

  EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter2Gold"), Column(2, 6));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "dynamic version0.5 7"))
      << "an older table says nothing";
  EXPECT_EQ(VornGameConstants::DynamicVersionChapters()[1], 7.0f) << "stored versions stay";
}

TEST_F(LevelTablesTest, BadTablesAreLoggedAndKeepWhatWasStored) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no resource at all
    std::string line;                 // what the error says after the table's name
  };
  const std::string deep = std::string(65000, '[') + std::string(65000, ']');
  const Case cases[] = {
      {"missing", std::nullopt, " is missing from the resources"},
      {"not JSON", "{\"1\": {\"Star_1\": ", ": the text is not JSON"},
      {"an array", "[1, 2, 3]", " is not a JSON object"},
      {"empty", "", " is empty"},
      {"nested 65,000 deep", "{\"1\": " + deep + "}", ": the text nests deeper than 64 levels"},
  };
  // The good start fills every array first, so Chapter5Gold has a known value to keep when its
  // table goes bad.
  WriteAllTables();
  LoadDynamicData* loader = StartLoader();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Removed first, so the case without text finds no resource and not the one written before.
    std::filesystem::remove(resources.Path() / "chapter5_level_data_1_0.json");
    if (c.text) WriteResource("chapter5_level_data_1_0", *c.text);
    // Gives chapter 4 the values of a made-up chapter 9, so its array shows that loading went on
    // past the bad table with new data.
    WriteTable(4, Table(9));
    // Arrays this short cannot come from a table, which always gives ten elements, so finding them
    // again proves they were left alone.
    ArrayPrefs::SetIntArray("Chapter5Silver", {4, 5, 6});
    ArrayPrefs::SetIntArray("Chapter5_bonus", {7});

    loader->LoadValuesOffline();

    EXPECT_TRUE(log.Contains(LogLevel::Error, "chapter5_level_data_1_0" + c.line));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter5Silver"), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter5_bonus"), (std::vector<int>{7}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter5Gold"), Column(5, 6)) << "from the good start";
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter4Gold"), Column(9, 6)) << "the others still load";
    EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Chapter data loaded"));
    WriteTable(4, Table(4));
  }
}

TEST_F(LevelTablesTest, CellsOfTheWrongTypeKeepWhatWasStoredWithAnError) {
  WriteAllTables();
  LoadDynamicData* loader = StartLoader();  // a good start has stored every cell
  nlohmann::json t = Table(6);
  // A level that is not an object spoils all seven of its cells, so level 2 is in every list of
  // bad levels below.
  t["2"] = "not a level";
  t["4"]["Star_3"] = std::string(5000, 'x');  // too long for a log line
  t["3"]["Star_1"] = "ten";
  t["5"]["Gold_Time"] = 12.5;
  t["6"]["Bronze_Time"] = 1e12;
  t["7"]["Silver_Time"] = 60.0;   // a whole number written as a decimal is still that number
  t["9"]["Star_1"] = 2147483647;  // summed with the other cells it would overflow
  t["9"]["Star_2"] = -5;
  t["10"]["Level_Bonus"] = 1000001;
  t.erase("8");  // a missing level reads 0, as a missing member does
  WriteTable(6, t);

  // The order matters: the first round needs the values of the good start, and the second deletes
  // them to test the fallback to 0.
  for (bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored by an earlier start" : "nothing stored");
    if (!stored) {
      for (const char* suffix : kSuffixes) engine::Prefs::DeleteKey(Mode(6) + suffix);
    }
    log.Clear();
    loader->LoadValuesOffline();

    // A bad cell keeps what was stored for it, or 0 when nothing was.
    auto expect = [&](int member, std::initializer_list<int> badLevels) {
      // For level 3 and member 0 the kept value is 6030 in the first round and 0 in the second.
      std::vector<int> v = Column(6, member);
      for (int level : badLevels) v[level - 1] = stored ? Cell(6, level, member) : 0;
      // Level 8 is missing and not malformed, so it reads 0 even when a value was stored for it.
      v[7] = 0;
      return v;
    };
    std::vector<int> silver = expect(5, {2});
    // Element 6 is level 7, where 60.0 is accepted as the whole number 60.
    silver[6] = 60;
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6_star_1"), expect(0, {2, 3, 9}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6_star_2"), expect(1, {2, 9}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6_bonus"), expect(3, {2, 10}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6_star_3"), expect(2, {2, 4}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6Gold"), expect(6, {2, 5}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6Bronze"), expect(4, {2, 6}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter6Silver"), silver);
    EXPECT_EQ(ArrayPrefs::GetIntArray("Chapter5Gold"), Column(5, 6)) << "other tables load";

    const std::string table = "Level table chapter6_level_data_1_0: ";
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 2 is \"not a level\", not an object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             table + "level 3 \"Star_1\" is \"ten\", not a whole number from 0 " +
                                 "to 1000000; keeping the stored " +
                                 std::to_string(stored ? 6030 : 0)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 5 \"Gold_Time\" is 12.5"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 6 \"Bronze_Time\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 9 \"Star_1\" is 2147483647"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 9 \"Star_2\" is -5"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 10 \"Level_Bonus\" is 1000001"));
    // The excerpt keeps 120 characters, the opening quote and 119 letters, before the dots.
    const std::string cut = "\"" + std::string(119, 'x') + "...";
    EXPECT_TRUE(log.Contains(LogLevel::Error, table + "level 4 \"Star_3\" is " + cut + ", not a"));
    // Level 2 is reported once as a whole. Levels 3, 4, 5, 6 and 10 add one error each and level 9
    // adds two, which makes 8; level 8 is only a warning.
    EXPECT_EQ(log.Count(LogLevel::Error), 8);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, table + "level 8 is missing, reading 0"));
  }
}

TEST_F(LevelTablesTest, ASecondLoaderDestroysItsObjectAndNeverLoads) {
  WriteAllTables();
  LoadDynamicData* first = StartLoader();
  ASSERT_EQ(LoadDynamicData::dynamicData.get(), first);

  engine::GameObject* dup = engine::GameObject::Create("LoadDynamicData (2)");
  // Watches the object without a raw pointer, which could not be checked after the object is
  // destroyed.
  engine::Ref<engine::GameObject> dupRef(dup);
  dup->AddComponent<LoadDynamicData>();
  tw.Step(2);

  EXPECT_FALSE(dupRef) << "the duplicate's object is destroyed";
  EXPECT_EQ(LoadDynamicData::dynamicData.get(), first);
  // The single save is the first loader's own, so a second load would raise the count to 2.
  EXPECT_EQ(tw.store().SaveCount(), 1) << "the duplicate's Start never ran";
}

}  // namespace
}  // namespace game
