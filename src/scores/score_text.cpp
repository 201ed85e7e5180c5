/*
 * Reads a score written as text, in decimal or in hexadecimal after a marker, and rejects anything
 * outside the signed 32-bit range. ScoreFromText wraps the result and throws the player's error
 * message when the text is no number.
 */
#include "scores/score_text.hpp"

#include <limits>

#include "common/error.hpp"

namespace scores {
namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The digits' base, after taking the hexadecimal marker off the front.
int TakeBase(std::string_view& text) {
  for (const std::string_view marker : {"$", "0x", "0X", "x", "X"}) {
    if (text.starts_with(marker)) {
      text.remove_prefix(marker.size());
      // Marker alone, such as "0x", leaves empty text, which the check that follows rejects.
      return 16;
    }
  }
  return 10;
}

}  // namespace

std::optional<std::int32_t> ParseScore(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const int base = TakeBase(text);
  if (text.empty()) return std::nullopt;

  // One past the largest magnitude, so that the most negative number still fits.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    const int digit = DigitValue(c);
    if (digit < 0 || digit >= base) return std::nullopt;
    // Magnitude is at most kLimit before this multiply, so the 64-bit value cannot overflow.
    magnitude = magnitude * base + digit;
    if (magnitude > kLimit) return std::nullopt;
  }
  // "2147483648" fails here, but "-2147483648" passes and becomes the most negative number. "-0"
  // gives 0.
  if (!negative && magnitude == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t ScoreFromText(const std::string& text) {
  const std::optional<std::int32_t> score = ParseScore(text);
  if (!score) throw common::Error("'" + text + "' is not a valid integer value");
  return *score;
}

}  // namespace scores
