#pragma once

#include <cstdint>
#include <span>

namespace embedded {

// The program's icon for its window's title and the desktop's taskbar: the one the
// desktop entry shows at this size, built into the program from art/icon.recipe, so that
// nothing is read or painted for it at start.
inline constexpr int kWindowIconSide = 64;

// kWindowIconSide rows of kWindowIconSide ARGB words (alpha 0 outside the drawing).
std::span<const std::uint32_t> WindowIconArgb();

}  // namespace embedded
