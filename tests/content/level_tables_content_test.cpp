/*
 * Checks the shipped level tables and intro list, first as raw JSON and then through the game's
 * own loaders. The raw pass proves shape and ordering, the loader passes prove that the same data
 * arrives without logged complaints and with ten entries per list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/state/AllLevelData.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/LoadDynamicData.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// The tables shipped in content/resources, as the game reads them.
TEST(ShippedLevelTables, EveryChapterHasTenCompleteLevelsWithOrderedMedalTimes) {
  testing_support::TestWorld tw;
  for (int i = 0; i < 8; ++i) {
    const std::string name = LoadDynamicData::TableName(i);
    SCOPED_TRACE(name);
    auto text = engine::Resources::LoadText(name);
    ASSERT_TRUE(text);
    // With exceptions turned off, malformed text yields a discarded value, which the is_object
    // check below turns into a plain failure.
    auto table = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(table.is_object());
    EXPECT_TRUE(table["Version"].is_number());
    EXPECT_EQ(table.size(), 11u) << "Version and levels 1 to 10, nothing else";
    for (int level = 1; level <= 10; ++level) {
      SCOPED_TRACE(level);
      // Indexing a non-const object adds a null for a missing key, so an absent level fails the
      // is_object check instead of throwing.
      const auto& row = table[std::to_string(level)];
      ASSERT_TRUE(row.is_object());
      for (const char* member : {"Star_1", "Star_2", "Star_3", "Level_Bonus", "Bronze_Time",
                                 "Silver_Time", "Gold_Time"}) {
        // The contains test must come first, because row is const and indexing a const object with
        // a missing key is undefined. Requiring an integer also rejects a value such as 12.5,
        // which get would cut to 12.
        ASSERT_TRUE(row.contains(member) && row[member].is_number_integer()) << member;
        EXPECT_GT(row[member].get<int>(), 0) << member;
      }
      // The comparisons are strict, so two equal thresholds fail as well.
      EXPECT_LT(row["Star_1"], row["Star_2"]);
      EXPECT_LT(row["Star_2"], row["Star_3"]);
      EXPECT_GT(row["Bronze_Time"], row["Silver_Time"]) << "bronze allows the most time";
      EXPECT_GT(row["Silver_Time"], row["Gold_Time"]);
    }
  }
}

TEST(ShippedLevelTables, LoadIntoTheStoreWithoutAComplaint) {
  testing_support::TestWorld tw;
  // Capturing starts before the component exists, so messages from its creation count too.
  engine::LogCapture log;
  engine::GameObject::Create("LoadDynamicData")->AddComponent<LoadDynamicData>();
  tw.Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  for (const char* mode : {"Chapter1", "Chapter8"}) {
    for (const char* suffix : {"_star_1", "_bonus", "Gold"}) {
      // Keys join the mode and the suffix, as in Chapter1_star_1 or Chapter8Gold, and each array
      // holds one value per level.
      EXPECT_EQ(ArrayPrefs::GetIntArray(std::string(mode) + suffix).size(), 10u);
    }
  }
}

TEST(ShippedLevelTables, TheIntroListHasAnEntryForEveryLevel) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  auto text = engine::Resources::LoadText("AllLevels");
  ASSERT_TRUE(text);
  AllLevelData list;
  // Emptied first, so the ten entries counted below can only come from the parsed text.
  list._levelsData.clear();
  ASSERT_TRUE(AllLevelData::FromJson(*text, list));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  ASSERT_EQ(list._levelsData.size(), 10u);
  for (const auto& e : list._levelsData) {
    EXPECT_FALSE(e.IntroText.empty());
    EXPECT_FALSE(e.DestinationName.empty());
    // No image server exists: an empty link means nothing to download.
    EXPECT_EQ(e.IntroImageLink, "");
    EXPECT_FALSE(e.isImageLoaded);
  }
}

}  // namespace
}  // namespace game
