/*
 * Parses JSON text under a size and a depth limit and cuts values down to log excerpts, with one
 * template each for plain and key-ordered JSON.
 */
#include "game/state/JsonText.h"

#include <fmt/format.h>

namespace game {

template <typename Json>
Json ParseJsonText(std::string_view text, std::string& error) {
  // Checked before parsing, so an oversized text costs no parse; exactly 4 MiB still passes.
  if (text.size() > kMaxJsonBytes) {
    error = fmt::format("the text is {} bytes, over the limit of {}", text.size(), kMaxJsonBytes);
    return Json(Json::value_t::discarded);
  }
  // The parser keeps its own stack, so it walks any depth; what it gives back must not.
  bool tooDeep = false;
  auto limit = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost container has depth 0, so 64 nested levels pass and the 65th sets the flag.
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  Json value = Json::parse(text, limit, false);
  // Tested first because a refused depth also discards the value, and the general message below
  // would hide the reason.
  if (tooDeep) {
    error = fmt::format("the text nests deeper than {} levels", kMaxJsonDepth);
    return Json(Json::value_t::discarded);
  }
  if (value.is_discarded()) error = "the text is not JSON";
  return value;
}

template nlohmann::json ParseJsonText<nlohmann::json>(std::string_view, std::string&);
template nlohmann::ordered_json ParseJsonText<nlohmann::ordered_json>(std::string_view,
                                                                      std::string&);

namespace {
template <typename Json>
std::string Excerpt(const Json& value) {
  // The replace handler substitutes invalid UTF-8, where the default one would throw.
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
