/*
 * Defines the members of a catalogue row and converts rows from JSON, into car records, and from
 * records back to JSON. Read fills a CarRow through the member tables, then tries ToRecord on it,
 * so a row that is returned is known to convert. CarMirror walks the same tables to store rows.
 * The first bad value rejects the whole catalogue, with an error that names the row and, for a
 * value of the wrong kind, the member.
 */
#include "game/state/CarRows.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/state/EnumHelper.h"
#include "game/state/JsonText.h"

namespace game {

using nlohmann::ordered_json;

// Each key is both the JSON member name and the settings key of the mirror array, so renaming one
// affects stored data as well as the text. A new member needs an entry in the table of its kind,
// and also lines in ToRecord and WriteRecord, which list the fields by hand.
const std::array<std::pair<const char*, std::string CarRow::*>, 9> CarRowMembers::texts = {{
    {"CarName", &CarRow::CarName},
    {"CarAssetName", &CarRow::CarAssetName},
    {"CarType", &CarRow::CarType},
    {"ColorOption", &CarRow::ColorOption},
    {"PalleteColor_1", &CarRow::PalleteColor_1},
    {"PalleteColor_2", &CarRow::PalleteColor_2},
    {"PalleteColor_3", &CarRow::PalleteColor_3},
    {"PalleteColor_4", &CarRow::PalleteColor_4},
    {"CarCategory", &CarRow::CarCategory},
}};
const std::array<std::pair<const char*, int CarRow::*>, 9> CarRowMembers::ints = {{
    {"CarNumbInGarage", &CarRow::CarNumbInGarage},
    {"Health", &CarRow::Health},
    {"Speed", &CarRow::Speed},
    {"SelectedColor", &CarRow::SelectedColor},
    {"CoinValue", &CarRow::CoinValue},
    {"XPValue", &CarRow::XPValue},
    {"CarFuel", &CarRow::CarFuel},
    {"CarBonus", &CarRow::CarBonus},
    {"ChapterAssigned", &CarRow::ChapterAssigned},
}};
const std::array<std::pair<const char*, float CarRow::*>, 2> CarRowMembers::floats = {{
    {"GarageCamMargin", &CarRow::GarageCamMargin},
    {"HeightOffset", &CarRow::HeightOffset},
}};
const std::array<std::pair<const char*, bool CarRow::*>, 4> CarRowMembers::bools = {{
    {"IsCarUnlocked", &CarRow::IsCarUnlocked},
    {"UnlockByCoin", &CarRow::UnlockByCoin},
    {"UnlockByXP", &CarRow::UnlockByXP},
    {"IsAssetBundle", &CarRow::IsAssetBundle},
}};

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The search resumes where the text was cut, so adjacent occurrences are removed too. `part` must
// not be empty: an empty one would be found forever.
void EraseAll(std::string& s, std::string_view part) {
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at)) {
    s.erase(at, part.size());
  }
}

// The authoring tools write numbers and flags as text too, so both forms are read.
std::optional<int> ReadInt(const ordered_json& v) {
  if (v.is_number_integer()) {
    const auto n = v.get<long long>();
    // Checked before narrowing, so a value beyond int is refused instead of wrapping.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(n);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Accepts 3.0 as 3 and refuses 3.5. The range test has to precede the cast, since converting
    // an out-of-range double to int is undefined.
    if (std::trunc(d) != d || std::abs(d) > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(d);
  }
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    int n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole text must be consumed: "12" gives 12, while "12 km", " 12" and a number too large
    // for int give nothing.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return n;
  }
  return {};
}

std::optional<float> ReadFloat(const ordered_json& v) {
  if (v.is_number()) return v.get<float>();
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    float f = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return f;
  }
  return {};
}

// Accepts a JSON flag, 0 or 1, and the exact texts "True", "true", "False" and "false"; other
// spellings such as "TRUE" give nothing.
std::optional<bool> ReadBool(const ordered_json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer()) {
    const auto n = v.get<long long>();
    if (n == 0 || n == 1) return n == 1;
  }
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == "True" || s == "true") return true;
    if (s == "False" || s == "false") return false;
  }
  return {};
}

// Compares the text with the enum's own names before converting, so an unknown name is reported as
// missing and does not pass as the value E{}.
template <typename E>
std::optional<E> ReadEnum(const std::string& text) {
  const auto& names = EnumNames<E>::Names();
  for (const auto& n : names) {
    if (n == text) return EnumHelper::ToEnum<E>(text, E{});
  }
  return {};
}

// Writes eight digits with alpha last, the order in which ParseHexColor reads them.
std::string HexColor(const Color32& c) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace

std::optional<engine::Color> CarRows::ParseHexColor(std::string_view hex) {
  // Tested before the digit check, which would refuse "NULL" as not hexadecimal.
  if (hex == "NULL") return engine::Color(0, 0, 0, 0);
  std::string digits(hex);
  EraseAll(digits, "0x");
  EraseAll(digits, "#");
  // Guarantees that the three colour pairs below stay inside the text.
  if (digits.size() < 6) return {};
  for (char c : digits) {
    if (HexDigit(c) < 0) return {};
  }
  // Two digits make one channel: in "#1A2B3C" the red pair "1A" is 1 * 16 + 10 = 26, which becomes
  // 26/255.
  auto pair = [&](size_t i) { return HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1]); };
  // Only a text of exactly eight digits carries alpha; any other accepted length is opaque.
  const int alpha = digits.size() == 8 ? pair(6) : 255;
  return engine::Color(pair(0) / 255.0f, pair(2) / 255.0f, pair(4) / 255.0f, alpha / 255.0f);
}

std::optional<std::vector<CarRow>> CarRows::Read(const ordered_json& root, std::string& error) {
  if (!root.is_object()) {
    error = "the catalogue is not a JSON object";
    return {};
  }
  std::vector<CarRow> rows;
  const int members = static_cast<int>(root.size());
  // Rows are found by name, "1" upwards, and two members of the object are not counted as rows: 12
  // members mean rows "1" to "10". A gap in the numbering is an error, and an object of two
  // members or fewer gives an empty list.
  for (int i = 1; i < members - 1; ++i) {
    const std::string name = std::to_string(i);
    auto it = root.find(name);
    if (it == root.end() || !it->is_object()) {
      error = fmt::format("row \"{}\" is {}", name, it == root.end() ? "missing" : "not an object");
      return {};
    }
    const ordered_json& json = *it;
    CarRow row;
    // An absent member and a null one are treated alike: the row keeps the value CarRow starts
    // with.
    auto member = [&](const char* key) -> const ordered_json* {
      auto m = json.find(key);
      return m == json.end() || m->is_null() ? nullptr : &*m;
    };
    // Called only for a key that member() has just found, so at() cannot throw here.
    auto wrongKind = [&](const char* key, const char* kind) {
      error = fmt::format("row \"{}\" member \"{}\" is not {}: {}", name, key, kind,
                          JsonExcerpt(json.at(key)));
    };
    for (const auto& [key, field] : CarRowMembers::texts) {
      const ordered_json* v = member(key);
      if (!v) continue;
      if (!v->is_string()) {
        wrongKind(key, "text");
        return std::nullopt;
      }
      row.*field = v->get<std::string>();
    }
    for (const auto& [key, field] : CarRowMembers::ints) {
      const ordered_json* v = member(key);
      if (!v) continue;
      auto n = ReadInt(*v);
      if (!n) {
        wrongKind(key, "a whole number");
        return std::nullopt;
      }
      row.*field = *n;
    }
    for (const auto& [key, field] : CarRowMembers::floats) {
      const ordered_json* v = member(key);
      if (!v) continue;
      auto f = ReadFloat(*v);
      if (!f) {
        wrongKind(key, "a number");
        return std::nullopt;
      }
      row.*field = *f;
    }
    for (const auto& [key, field] : CarRowMembers::bools) {
      const ordered_json* v = member(key);
      if (!v) continue;
      auto b = ReadBool(*v);
      if (!b) {
        wrongKind(key, "a flag");
        return std::nullopt;
      }
      row.*field = *b;
    }
    std::string why;
    // A trial conversion whose record is thrown away; it catches unknown enum names and bad
    // colours while the row's number is still at hand for the message.
    if (!ToRecord(row, why)) {
      error = fmt::format("row \"{}\": {}", name, why);
      return {};
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Plain values are copied as they are; only the three enum names and the four colours can fail.
// CarMirror's rows pass through here again when the lists are built, so damaged stored texts are
// caught as well.
std::optional<_DynamicCarProperties> CarRows::ToRecord(const CarRow& row, std::string& error) {
  _DynamicCarProperties car;
  car._CarName = row.CarName;
  car._CarAssetName = row.CarAssetName;
  car._CarNumbInGarage = row.CarNumbInGarage;
  car._Health = row.Health;
  car._Speed = row.Speed;
  car._GarageCamMargin = row.GarageCamMargin;
  car._heightOffset = row.HeightOffset;
  car._SelectedColor = row.SelectedColor;
  car._IsCarUnlocked = row.IsCarUnlocked;
  car._UnlockByCoin = row.UnlockByCoin;
  car._UnlockByXP = row.UnlockByXP;
  car._CoinValue = row.CoinValue;
  car._XPValue = row.XPValue;
  car._IsAssetBundle = row.IsAssetBundle;
  car._CarFuel = row.CarFuel;
  car._CarBonus = row.CarBonus;
  car._ChapterAssigned = row.ChapterAssigned;

  auto type = ReadEnum<VehicleTypes>(row.CarType);
  auto option = ReadEnum<VehicleColorTypes>(row.ColorOption);
  auto category = ReadEnum<VehicleCategory>(row.CarCategory);
  if (!type || !option || !category) {
    // When several names are wrong only the first is reported, in the order type, colour option,
    // category.
    error = !type     ? fmt::format("CarType \"{}\" is not a body type", row.CarType)
            : !option ? fmt::format("ColorOption \"{}\" is not a colour option", row.ColorOption)
                      : fmt::format("CarCategory \"{}\" is not a category", row.CarCategory);
    return {};
  }
  car._CarType = *type;
  car._ColorOption = *option;
  car._CarCategory = *category;

  // Pairs each source text with its target field so that one loop converts all four; the index
  // plus 1 gives the member's number in the error.
  const std::array<std::pair<const std::string*, Color32*>, 4> palette = {{
      {&row.PalleteColor_1, &car._PalleteColor_1},
      {&row.PalleteColor_2, &car._PalleteColor_2},
      {&row.PalleteColor_3, &car._PalleteColor_3},
      {&row.PalleteColor_4, &car._PalleteColor_4},
  }};
  for (size_t i = 0; i < palette.size(); ++i) {
    auto color = ParseHexColor(*palette[i].first);
    if (!color) {
      error = fmt::format("PalleteColor_{} \"{}\" is not a colour", i + 1, *palette[i].first);
      return {};
    }
    *palette[i].second = Color32::FromColor(*color);
  }
  return car;
}

// Assigns member by member, so other members already in `row` are kept; a null `row`, as for a
// newly added car, becomes an object at the first assignment.
void CarRows::WriteRecord(const _DynamicCarProperties& car, ordered_json& row) {
  // Flags are written as text in a spelling that ReadBool accepts.
  auto flag = [](bool b) { return b ? "True" : "False"; };
  row["CarName"] = car._CarName;
  row["CarAssetName"] = car._CarAssetName;
  row["CarNumbInGarage"] = car._CarNumbInGarage;
  row["Health"] = car._Health;
  row["Speed"] = car._Speed;
  // Stored as text with two decimals, so finer values are rounded: 1.256 is written as "1.26" and
  // read back as 1.26.
  row["GarageCamMargin"] = fmt::format("{:.2f}", car._GarageCamMargin);
  row["HeightOffset"] = fmt::format("{:.2f}", car._heightOffset);
  row["CarType"] = ToString(car._CarType);
  row["ColorOption"] = ToString(car._ColorOption);
  row["PalleteColor_1"] = HexColor(car._PalleteColor_1);
  row["PalleteColor_2"] = HexColor(car._PalleteColor_2);
  row["PalleteColor_3"] = HexColor(car._PalleteColor_3);
  row["PalleteColor_4"] = HexColor(car._PalleteColor_4);
  row["SelectedColor"] = car._SelectedColor;
  row["IsCarUnlocked"] = flag(car._IsCarUnlocked);
  row["UnlockByCoin"] = flag(car._UnlockByCoin);
  row["UnlockByXP"] = flag(car._UnlockByXP);
  row["CoinValue"] = car._CoinValue;
  row["XPValue"] = car._XPValue;
  row["IsAssetBundle"] = flag(car._IsAssetBundle);
  row["CarCategory"] = ToString(car._CarCategory);
  row["CarFuel"] = car._CarFuel;
  row["CarBonus"] = car._CarBonus;
  row["ChapterAssigned"] = car._ChapterAssigned;
}

}  // namespace game
