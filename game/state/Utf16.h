#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// Text is UTF-8 in memory, but the stored array format counts text lengths in UTF-16 code
// units: one per character, two for a character beyond U+FFFF (such as most emoji). A malformed
// byte counts as one unit, as its replacement character would.

// True when the text is well-formed UTF-8: no stray or missing continuation bytes, no over-long
// forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// UTF-16 code units of the UTF-8 text.
size_t Utf16Length(std::string_view utf8);

// The byte offset reached by taking `units` UTF-16 code units of the text from byte `start` on;
// none when the text ends first or the count would end inside a character.
std::optional<size_t> AdvanceUtf16(std::string_view utf8, size_t start, size_t units);

}  // namespace game
