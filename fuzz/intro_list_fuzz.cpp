// The level intro list: any text maps to a list, and a mapped list written back reads back the
// same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/state/AllLevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  game::AllLevelData list;
  if (!game::AllLevelData::FromJson(std::string(reinterpret_cast<const char*>(data), size), list)) {
    return 0;
  }
  const std::string text =
      list.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  game::AllLevelData back;
  if (!game::AllLevelData::FromJson(text, back) || back.ToJson() != list.ToJson()) std::abort();
  return 0;
}
