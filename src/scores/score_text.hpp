#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scores {

// A stored score as the game reads it: optional leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$", "x" or "0x"; it must fit 32 bits
// signed. Nothing else may follow, and empty text is no number.
std::optional<std::int32_t> ParseScore(std::string_view text);

// ParseScore, or common::Error("'<text>' is not a valid integer value").
std::int32_t ScoreFromText(const std::string& text);

}  // namespace scores
