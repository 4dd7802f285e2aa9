/*
 * Converts the level intro list between JSON text and records. Reading is tolerant below the root:
 * each row and member is checked on its own, and a bad one is logged and leaves its default while
 * the rest still load. The result is built in a local value and handed over at the end, so a
 * caller never sees a half-read list.
 */
#include "game/state/AllLevelData.h"

#include "engine/core/Log.h"
#include "game/state/JsonText.h"

namespace game {
namespace {

using engine::Log;

template <typename T>
void ReadField(const nlohmann::json& row, const char* name, size_t index, T& field) {
  auto it = row.find(name);
  if (it == row.end()) return;
  // Chosen at compile time, because the string assignment would not compile for a bool field. A
  // number such as 1 is not accepted for a bool: it is logged and the default stays.
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) {
      field = it->get<bool>();
      return;
    }
  } else {
    if (it->is_string()) {
      field = it->get<std::string>();
      return;
    }
  }
  Log::Error("AllLevels: entry {} \"{}\" has the wrong type ({}), keeping its default", index, name,
             it->type_name());
}

}  // namespace

bool AllLevelData::FromJson(const std::string& text, AllLevelData& out) {
  std::string error;
  auto root = ParseJsonText<nlohmann::json>(text, error);
  if (!root.is_object()) {
    Log::Error("AllLevels is not a JSON object{}; the level intro list is unchanged",
               error.empty() ? "" : " (" + error + ")");
    return false;
  }
  AllLevelData result;
  auto list = root.find("_levelsData");
  if (list == root.end()) {
    Log::Warning("AllLevels has no \"_levelsData\"; every level intro stays empty");
  } else {
    if (list->is_array()) {
      if (list->empty()) Log::Warning("AllLevels: \"_levelsData\" is empty; no level has an intro");
      // Replaces the ten initial entries with one per row, so three rows give three entries, and a
      // bad row keeps its place so that later levels stay on their own index.
      result._levelsData.assign(list->size(), LevelData{});
      for (size_t i = 0; i < list->size(); ++i) {
        const auto& row = (*list)[i];
        if (!row.is_object()) {
          Log::Error("AllLevels: entry {} is not an object, keeping an empty entry", i);
          continue;
        }
        LevelData& entry = result._levelsData[i];
        ReadField(row, "IntroText", i, entry.IntroText);
        ReadField(row, "IntroImageLink", i, entry.IntroImageLink);
        ReadField(row, "DestinationName", i, entry.DestinationName);
        ReadField(row, "isImageLoaded", i, entry.isImageLoaded);
      }
    } else {
      Log::Error("AllLevels: \"_levelsData\" is not an array, keeping the initial list");
    }
  }
  out = std::move(result);
  return true;
}

// The ordered JSON type keeps the members in the order listed here instead of sorting them by
// name.
nlohmann::ordered_json AllLevelData::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const LevelData& e : _levelsData) {
    list.push_back({{"IntroText", e.IntroText},
                    {"IntroImageLink", e.IntroImageLink},
                    {"DestinationName", e.DestinationName},
                    {"isImageLoaded", e.isImageLoaded}});
  }
  return {{"_levelsData", std::move(list)}};
}

}  // namespace game
