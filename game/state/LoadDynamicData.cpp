/*
 * Turns the JSON level tables, one per chapter, into seven integer arrays per chapter in the
 * settings store. Loading the texts, parsing them and building the arrays are three passes in that
 * order, linked by chapterDataStrings and chapterDataJsons. An unusable table leaves its chapter's
 * stored arrays untouched, and a bad cell keeps its stored value, but an absent level or member
 * becomes 0. A chapter's index doubles as its GameMode value, so the enum order decides which
 * table and keys it gets.
 */
#include "game/state/LoadDynamicData.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/GameEnums.h"
#include "game/state/JsonText.h"
#include "game/state/VornGameConstants.h"

namespace game {
namespace {

using engine::Log;

struct Column {
  const char* member;
  const char* keySuffix;
};
// Member of a level entry and the key suffix of the array that collects it.
constexpr std::array<Column, 7> kColumns = {{{"Star_1", "_star_1"},
                                             {"Star_2", "_star_2"},
                                             {"Star_3", "_star_3"},
                                             {"Level_Bonus", "_bonus"},
                                             {"Bronze_Time", "Bronze"},
                                             {"Silver_Time", "Silver"},
                                             {"Gold_Time", "Gold"}}};

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative character
  // values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// What an earlier start stored for this cell: a bad cell must not wipe a good value (a Gold
// time of 0 would change how that level hands out medals). 0 when nothing was stored.
int StoredCell(const std::string& key, int levelNumber) {
  const std::vector<int32_t> stored = ArrayPrefs::GetIntArray(key);
  // Levels count from 1 and slots from 0: with 10 stored values, level 10 reads slot 9 and level
  // 11 gives 0.
  return levelNumber <= static_cast<int>(stored.size()) ? stored[levelNumber - 1] : 0;
}

// Coins and seconds of one level; anything larger is a typing error or a hostile table.
constexpr int kMaxCell = 1000000;

// An integer member of a level entry: 0 when missing, nothing when it is not a whole number from
// 0 to kMaxCell (logged by the caller, which keeps the stored value).
std::optional<int> ReadMember(const nlohmann::json& level, const Column& column,
                              const std::string& table, int levelNumber) {
  auto it = level.find(column.member);
  if (it == level.end()) {
    Log::Warning("Level table {}: level {} has no \"{}\", reading 0", table, levelNumber,
                 column.member);
    return 0;
  }
  if (it->is_number()) {
    // Read as a double so that the range is checked before the conversion to int, which a huge
    // number would overflow. 12.0 is accepted as 12; 12.5 and -1 are not.
    const double v = it->get<double>();
    if (std::trunc(v) == v && v >= 0 && v <= kMaxCell) {
      return static_cast<int>(v);
    }
  }
  // Returning nothing instead of 0 lets the caller tell a bad cell from a real 0.
  return std::nullopt;
}

}  // namespace

// Both lists get their full size here, so the passes can index them by chapter without resizing.
LoadDynamicData::LoadDynamicData()
    : chapterDataStrings(VornGameConstants::NUM_CHAPTERS),
      chapterDataJsons(VornGameConstants::NUM_CHAPTERS) {}

void LoadDynamicData::Awake() { engine::KeepFirstInstance(this, dynamicData); }

void LoadDynamicData::Start() { LoadLevelData(); }

void LoadDynamicData::LoadLevelData() {
  LoadValuesOffline();
  (void)VornGameConstants::IsInternetAvailable();
}

void LoadDynamicData::LoadValuesOffline() {
  for (int i = 0; i < VornGameConstants::NUM_CHAPTERS; ++i) {
    chapterDataStrings[i] = GetJsonStringOffline(TableName(i));
  }
  PopulateValues();
  LoadChapterData();
}

std::string LoadDynamicData::GetJsonStringOffline(const std::string& defaultjson) {
  VornGameConstants::Log(defaultjson);
  auto text = engine::Resources::LoadText(defaultjson);
  if (!text) {
    Log::Error("Level table {} is missing from the resources", defaultjson);
    // An empty string makes PopulateValues treat a missing table like an empty one.
    return {};
  }
  return *text;
}

void LoadDynamicData::PopulateValues() {
  const std::vector<float> storedVersions = VornGameConstants::DynamicVersionChapters();
  for (int i = 0; i < VornGameConstants::NUM_CHAPTERS; ++i) {
    // Cleared before parsing so that a failed reload leaves null, which LoadChapterData skips,
    // instead of the table from an earlier load.
    chapterDataJsons[i] = nullptr;
    if (chapterDataStrings[i].empty()) {
      Log::Error("Level table {} is empty; chapter {} keeps its stored values", TableName(i),
                 i + 1);
      continue;
    }
    std::string error;
    auto table = ParseJsonText<nlohmann::json>(chapterDataStrings[i], error);
    if (table.is_discarded()) {
      Log::Error("Level table {}: {}; chapter {} keeps its stored values", TableName(i), error,
                 i + 1);
      continue;
    }
    if (!table.is_object()) {
      Log::Error("Level table {} is not a JSON object; chapter {} keeps its stored values",
                 TableName(i), i + 1);
      continue;
    }
    const auto version = table.find("Version");
    const double v = version != table.end() && version->is_number() ? version->get<double>() : 0.0;
    const float stored = i < static_cast<int>(storedVersions.size()) ? storedVersions[i] : 0.0f;
    // The comparison only decides whether this line is logged; the table is kept whatever its
    // version. A missing version counts as 0 on either side.
    if (v >= stored) {
      Log::Info("Level Data url -got json string ---dynamic version{} {}", v, stored);
    }
    chapterDataJsons[i] = std::move(table);
  }
}

void LoadDynamicData::LoadChapterData() {
  const int levels = VornGameConstants::NUM_LEVELS_PER_CHAPTERS;
  for (int i = 0; i < VornGameConstants::NUM_CHAPTERS; ++i) {
    const nlohmann::json& table = chapterDataJsons[i];
    if (!table.is_object()) continue;
    const std::string name = TableName(i);
    const std::string mode = ToString(static_cast<GameMode>(i));
    std::array<std::vector<int32_t>, kColumns.size()> columns;
    // Slots start at 0, which is what a level missing from the table keeps.
    for (auto& c : columns) c.assign(levels, 0);
    for (int d = 1; d <= levels; ++d) {
      // Levels are members named by number ("1", "2" and so on), not elements of an array.
      auto level = table.find(std::to_string(d));
      if (level == table.end()) {
        Log::Warning("Level table {}: level {} is missing, reading 0", name, d);
        continue;
      }
      if (!level->is_object()) {
        Log::Error(
            "Level table {}: level {} is {}, not an object; its cells keep their stored values",
            name, d, JsonExcerpt(*level));
        for (size_t c = 0; c < kColumns.size(); ++c) {
          columns[c][d - 1] = StoredCell(mode + kColumns[c].keySuffix, d);
        }
        continue;
      }
      for (size_t c = 0; c < kColumns.size(); ++c) {
        // This tests whether a value came back, not the value itself, so a valid 0 is stored and
        // does not fall back.
        if (auto value = ReadMember(*level, kColumns[c], name, d)) {
          columns[c][d - 1] = *value;
          continue;
        }
        const std::string key = mode + kColumns[c].keySuffix;
        columns[c][d - 1] = StoredCell(key, d);
        // The lookup with at() finds its member here, because ReadMember returns nothing only for
        // one that exists.
        Log::Error(
            "Level table {}: level {} \"{}\" is {}, not a whole number from 0 to {}; keeping the "
            "stored {}",
            name, d, kColumns[c].member, JsonExcerpt(level->at(kColumns[c].member)), kMaxCell,
            columns[c][d - 1]);
      }
    }
    // Written after all levels are read, since StoredCell reads these same keys and needs the
    // earlier arrays intact. Chapter1 fills "Chapter1_star_1" through "Chapter1Gold".
    for (size_t c = 0; c < kColumns.size(); ++c) {
      ArrayPrefs::SetIntArray(mode + kColumns[c].keySuffix, columns[c]);
    }
  }
  // One save after the loop covers the arrays of all chapters.
  engine::Prefs::Save();
  Log::Info("Chapter data loaded");
}

std::string LoadDynamicData::TableName(int i) {
  // Index 0 gives "chapter1" followed by LevelDataSuffix; the array keys keep the enum name's
  // capitals.
  return Lower(ToString(static_cast<GameMode>(i))) + LevelDataSuffix;
}

void LoadDynamicData::ResetStatics() { dynamicData.reset(); }

}  // namespace game
