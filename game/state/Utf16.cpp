/*
 * Checks UTF-8 text and converts between its byte offsets and UTF-16 lengths. Utf16Length and
 * AdvanceUtf16 both step with CharAt, so a length measured by one leads the other to the matching
 * byte offset. IsValidUtf8 is stricter and separate: CharAt accepts some sequences that it
 * rejects.
 */
#include "game/state/Utf16.h"

namespace game {
namespace {
struct Step {
  size_t bytes;
  size_t units;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character starting at byte `i`: its length in bytes and in UTF-16 units.
Step CharAt(std::string_view s, size_t i) {
  // The lead byte alone decides the size: F0 9F 98 80 gives 4 bytes and 2 units, E2 82 AC gives 3
  // bytes and 1 unit. Other leads, ASCII included, stay at 1 and 1.
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t bytes = 1;
  size_t units = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    bytes = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    bytes = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    bytes = 4;
    units = 2;
  }
  // A cut-off character uses up just its lead byte, so stepping always moves forward and stays
  // inside the text. E2 82 at the end counts as two units.
  if (i + bytes > s.size()) return {1, 1};
  for (size_t k = 1; k < bytes; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return {1, 1};
  }
  return {bytes, units};
}
}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t bytes = 0;
    // The second byte's range excludes over-long forms, surrogates and values past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead < 0x80) {
      bytes = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      bytes = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      bytes = 3;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      bytes = 4;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // Must come before the loop below, which reads up to text[i + bytes - 1].
    if (i + bytes > text.size()) return false;
    for (size_t k = 1; k < bytes; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (k == 1 ? (c < lo || c > hi) : !IsContinuation(c)) return false;
    }
    i += bytes;
  }
  return true;
}

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Step step = CharAt(utf8, i);
    i += step.bytes;
    units += step.units;
  }
  return units;
}

std::optional<size_t> AdvanceUtf16(std::string_view utf8, size_t start, size_t units) {
  size_t i = start;
  size_t taken = 0;
  while (taken < units) {
    if (i >= utf8.size()) return std::nullopt;
    const Step step = CharAt(utf8, i);
    i += step.bytes;
    taken += step.units;
  }
  // A two-unit character can overshoot: asking for 1 unit at an emoji takes 2, so there is no
  // offset to return. Asking for 0 returns `start` unchanged.
  if (taken != units) return std::nullopt;
  return i;
}

}  // namespace game
