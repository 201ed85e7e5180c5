#pragma once

#include <cstdint>
#include <span>

namespace embedded {

// The Game Over words as a 482 × 88 JPEG, built into the program from art/game_over.recipe;
// decode it with assets::DecodeJpeg.
std::span<const std::uint8_t> GameOverJpeg();

}  // namespace embedded
