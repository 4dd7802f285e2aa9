#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::Tavish {

// The fields of one hit, sent in the order they were first added.
class AnalyticData {
 public:
  std::vector<std::pair<std::string, std::string>> map;

  // Appends the field, or replaces the value of one already there in its place.
  void Add(std::string_view name, std::string value) {
    for (auto& field : map) {
      if (field.first == name) {
        field.second = std::move(value);
        return;
      }
    }
    map.emplace_back(std::string(name), std::move(value));
  }
  bool Contains(std::string_view name) const {
    for (const auto& field : map) {
      if (field.first == name) return true;
    }
    return false;
  }
};

}  // namespace game::Tavish
