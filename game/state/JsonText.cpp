/*
 * Parses JSON under limits on size, nesting and, on request, repeated keys, and makes short
 * excerpts of values. The parser callback records a broken limit, which the code after the parse
 * turns into `error` and a discarded value. On success `error` stays untouched, so the value tells
 * the outcome.
 */
#include "game/state/JsonText.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <vector>

namespace game {

template <typename Json>
Json ParseJsonText(std::string_view text, std::string& error, RepeatedKeys repeated) {
  if (text.size() > kMaxJsonBytes) {
    error = fmt::format("the text is {} bytes, over the limit of {}", text.size(), kMaxJsonBytes);
    return Json(Json::value_t::discarded);
  }
  // The parser keeps its own stack, so it walks any depth; what it gives back must not.
  bool tooDeep = false;
  // The keys seen so far in each object still open.
  std::vector<std::set<std::string>> keys;
  std::optional<std::string> repeatedKey;
  auto limit = [&](int depth, typename Json::parse_event_t event, Json& parsed) {
    using Event = typename Json::parse_event_t;
    const bool opens = event == Event::object_start || event == Event::array_start;
    // The outermost container has depth 0, so exactly kMaxJsonDepth levels pass.
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    if (repeated == RepeatedKeys::Refuse) {
      if (event == Event::object_start) keys.emplace_back();
      if (event == Event::object_end && !keys.empty()) keys.pop_back();
      // Each open object has its own set: {"a":{"a":1}} passes, {"a":1,"a":2} is refused.
      if (event == Event::key && !keys.empty() && parsed.is_string() && !repeatedKey &&
          !keys.back().insert(parsed.template get<std::string>()).second) {
        repeatedKey = parsed.template get<std::string>();
      }
    }
    // False only drops the element and the parse runs on, so the recorded flags must be checked
    // before the value.
    return !tooDeep && !repeatedKey;
  };
  Json value = Json::parse(text, limit, false);
  if (tooDeep) {
    error = fmt::format("the text nests deeper than {} levels", kMaxJsonDepth);
    return Json(Json::value_t::discarded);
  }
  if (repeatedKey) {
    error = "the text repeats the key " + repeatedKey->substr(0, kMaxJsonExcerpt);
    return Json(Json::value_t::discarded);
  }
  if (value.is_discarded()) error = "the text is not JSON";
  return value;
}

// The template body is here only, so another Json type needs its own instantiation line.
template nlohmann::json ParseJsonText<nlohmann::json>(std::string_view, std::string&, RepeatedKeys);
template nlohmann::ordered_json ParseJsonText<nlohmann::ordered_json>(std::string_view,
                                                                      std::string&, RepeatedKeys);

namespace {
template <typename Json>
std::string Excerpt(const Json& value) {
  // The replace handler prints broken UTF-8 as a substitute character, where the default would
  // throw.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kMaxJsonExcerpt) {
    text.resize(kMaxJsonExcerpt);
    text += "...";
  }
  return text;
}
}  // namespace

std::string JsonExcerpt(const nlohmann::json& value) { return Excerpt(value); }
std::string JsonExcerpt(const nlohmann::ordered_json& value) { return Excerpt(value); }

}  // namespace game
