#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// A PNG file of 8-bit RGBA pixels from ARGB words, rows top to bottom, compressed.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint32_t> argb);

// The checksum PNG chunks carry.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace tools
