#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks), as the settings
// store keeps arrays.
std::string Base64Encode(std::span<const uint8_t> bytes);

// None when the text is not Base64 in that form: a length that is not a multiple of 4, a
// character outside the alphabet, or padding anywhere but in the last two places.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace game
