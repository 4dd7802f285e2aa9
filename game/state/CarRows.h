#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "game/state/DynamicCarProperties.h"

namespace game {

// One car of the catalogue text as the settings-store mirror keeps it: numbers and flags read,
// enumerators and colours still as their text, exactly as the catalogue wrote them.
struct CarRow {
  std::string CarName, CarAssetName;
  int CarNumbInGarage = 0, Health = 0, Speed = 0, SelectedColor = 0, CoinValue = 0, XPValue = 0;
  float GarageCamMargin = 0.0f, HeightOffset = 0.0f;
  std::string CarType, ColorOption, CarCategory;
  std::string PalleteColor_1, PalleteColor_2, PalleteColor_3, PalleteColor_4;
  bool IsCarUnlocked = false, UnlockByCoin = false, UnlockByXP = false, IsAssetBundle = false;
  int CarFuel = 0, CarBonus = 0, ChapterAssigned = 0;

  bool operator==(const CarRow&) const = default;
};

// The members of a catalogue row, by kind. The names are both the JSON members and the keys
// of the mirror arrays in the settings store.
struct CarRowMembers {
  static const std::array<std::pair<const char*, std::string CarRow::*>, 9> texts;
  static const std::array<std::pair<const char*, int CarRow::*>, 9> ints;
  static const std::array<std::pair<const char*, float CarRow::*>, 2> floats;
  static const std::array<std::pair<const char*, bool CarRow::*>, 4> bools;
};

// Reading and writing catalogue rows. Every reader reports a content error as text and gives
// none, so the caller can keep what it had.
class CarRows {
 public:
  // The catalogue's colour text: "NULL" is all four bytes 0; otherwise every "0x" and "#" is
  // dropped and at least six hexadecimal digits must remain: red, green, blue, and alpha from a
  // fourth pair only when exactly eight remain (255 otherwise). None for any other text.
  static std::optional<engine::Color> ParseHexColor(std::string_view hex);

  // The rows "1", "2", ... of a catalogue root. The loop stops one member before the root's
  // member count minus one, so the catalogue carries one extra root member beside "Version"
  // for its last row to be read. A missing member reads as empty text, 0 or false; a member of
  // the wrong kind, a missing row or a row that does not make a car is an error.
  static std::optional<std::vector<CarRow>> Read(const nlohmann::ordered_json& root,
                                                 std::string& error);

  // The record of a row: enumerators by exact name, colours by ParseHexColor.
  static std::optional<_DynamicCarProperties> ToRecord(const CarRow& row, std::string& error);

  // A record written back as a catalogue row (the authoring form): numbers as numbers, the two
  // margins as text with two decimals, enumerators by name, flags as "True"/"False", colours as
  // eight upper-case hexadecimal digits red-green-blue-alpha. Other members of `row` stay.
  static void WriteRecord(const _DynamicCarProperties& car, nlohmann::ordered_json& row);
};

}  // namespace game
