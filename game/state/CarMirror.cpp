/*
 * Turns catalogue rows into parallel arrays in the settings store and back, driven by the member
 * tables of CarRowMembers. Position is the only link between the arrays: element i of each belongs
 * to the same car. Write therefore restores everything when one array fails, and Read rejects
 * arrays of unequal length.
 */
#include "game/state/CarMirror.h"

#include <map>

#include <fmt/format.h>

#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"

namespace game {

using engine::Prefs;

namespace {

// T cannot be deduced from the arguments, so callers name it. Row order is kept, which is what
// holds the columns together.
template <typename T, typename Member>
std::vector<T> Column(const std::vector<CarRow>& rows, Member field) {
  std::vector<T> column;
  column.reserve(rows.size());
  for (const CarRow& r : rows) column.push_back(r.*field);
  return column;
}

template <typename Members, typename F>
void ForEachKey(const Members& members, F&& f) {
  for (const auto& m : members) f(m.first);
}

}  // namespace

bool CarMirror::Write(const std::vector<CarRow>& rows, std::string& error) {
  std::map<std::string, std::optional<std::string>> before;
  auto remember = [&](const char* key) {
    // The raw stored string is remembered, so putting it back needs no decoding. An empty optional
    // marks a key that did not exist, to be deleted again and not left behind as an empty value.
    before[key] = Prefs::HasKey(key) ? std::optional(Prefs::GetString(key)) : std::nullopt;
  };
  ForEachKey(CarRowMembers::texts, remember);
  ForEachKey(CarRowMembers::ints, remember);
  ForEachKey(CarRowMembers::floats, remember);
  ForEachKey(CarRowMembers::bools, remember);

  bool ok = true;
  // Texts go first because theirs is the one write whose failure is checked; when it fails, no
  // number or flag array has been touched yet.
  for (const auto& [key, field] : CarRowMembers::texts) {
    if (!ArrayPrefs::SetStringArray(key, Column<std::string>(rows, field))) {
      error = fmt::format("the texts of \"{}\" cannot be stored (one is 256 units or longer)", key);
      ok = false;
      break;
    }
  }
  if (ok) {
    for (const auto& [key, field] : CarRowMembers::ints) {
      ArrayPrefs::SetIntArray(key, Column<int32_t>(rows, field));
    }
    for (const auto& [key, field] : CarRowMembers::floats) {
      ArrayPrefs::SetFloatArray(key, Column<float>(rows, field));
    }
    for (const auto& [key, field] : CarRowMembers::bools) {
      ArrayPrefs::SetBoolArray(key, Column<bool>(rows, field));
    }
    return true;
  }
  for (const auto& [key, value] : before) {
    if (value) {
      Prefs::SetString(key, *value);
    } else {
      Prefs::DeleteKey(key);
    }
  }
  return false;
}

std::optional<std::vector<CarRow>> CarMirror::Read(std::string& error) {
  // The number of names sets the number of cars. With 40 names and 39 entries in "CarFuel", the
  // whole read fails and the error names that array.
  const std::vector<std::string> names = ArrayPrefs::GetStringArray("CarName");
  std::vector<CarRow> rows(names.size());
  auto sized = [&](const char* key, size_t n) {
    if (n == rows.size()) return true;
    error = fmt::format("mirror array \"{}\" holds {} entries but \"CarName\" holds {}", key, n,
                        rows.size());
    return false;
  };
  for (const auto& [key, field] : CarRowMembers::texts) {
    const auto column = ArrayPrefs::GetStringArray(key);
    if (!sized(key, column.size())) return {};
    // Indexing by the row count relies on the size check just above.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].*field = column[i];
  }
  for (const auto& [key, field] : CarRowMembers::ints) {
    const auto column = ArrayPrefs::GetIntArray(key);
    if (!sized(key, column.size())) return {};
    for (size_t i = 0; i < rows.size(); ++i) rows[i].*field = column[i];
  }
  for (const auto& [key, field] : CarRowMembers::floats) {
    const auto column = ArrayPrefs::GetFloatArray(key);
    if (!sized(key, column.size())) return {};
    for (size_t i = 0; i < rows.size(); ++i) rows[i].*field = column[i];
  }
  for (const auto& [key, field] : CarRowMembers::bools) {
    const auto column = ArrayPrefs::GetBoolArray(key);
    if (!sized(key, column.size())) return {};
    for (size_t i = 0; i < rows.size(); ++i) rows[i].*field = column[i];
  }
  // If every array is empty this is an empty list, not an error.
  return rows;
}

}  // namespace game
