#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// Every JSON text from content or from outside the game is parsed here. Shipped tables nest
// three or four levels and weigh a few kilobytes, so these limits only stop hostile or broken
// input: deeper text would overflow the stack in anything that walks the value recursively.
constexpr int kMaxJsonDepth = 64;
constexpr size_t kMaxJsonBytes = 4u << 20;
// The longest piece of a value that goes into a log line.
constexpr size_t kMaxJsonExcerpt = 120;

// The parsed value; a discarded value (is_discarded()) with `error` saying why when the text is
// not JSON, nests deeper than kMaxJsonDepth or is larger than kMaxJsonBytes.
template <typename Json>
Json ParseJsonText(std::string_view text, std::string& error);

extern template nlohmann::json ParseJsonText<nlohmann::json>(std::string_view, std::string&);
extern template nlohmann::ordered_json ParseJsonText<nlohmann::ordered_json>(std::string_view,
                                                                             std::string&);

// The value as JSON text for a log line, cut to kMaxJsonExcerpt characters ("..." marks a cut).
std::string JsonExcerpt(const nlohmann::json& value);
std::string JsonExcerpt(const nlohmann::ordered_json& value);

}  // namespace game
