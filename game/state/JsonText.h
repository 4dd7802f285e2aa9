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

// Whether an object that names one key twice is refused. The reader keeps one of the two
// silently, so text from a peer whose every key matters refuses them.
enum class RepeatedKeys { Keep, Refuse };

// The parsed value; a discarded value (is_discarded()) with `error` saying why when the text is
// not JSON, nests deeper than kMaxJsonDepth, is larger than kMaxJsonBytes or, when refused,
// repeats a key within one object.
template <typename Json>
Json ParseJsonText(std::string_view text, std::string& error,
                   RepeatedKeys repeated = RepeatedKeys::Keep);

extern template nlohmann::json ParseJsonText<nlohmann::json>(std::string_view, std::string&,
                                                             RepeatedKeys);
extern template nlohmann::ordered_json ParseJsonText<nlohmann::ordered_json>(std::string_view,
                                                                             std::string&,
                                                                             RepeatedKeys);

// The value as JSON text for a log line, cut to kMaxJsonExcerpt characters ("..." marks a cut).
std::string JsonExcerpt(const nlohmann::json& value);
std::string JsonExcerpt(const nlohmann::ordered_json& value);

}  // namespace game
