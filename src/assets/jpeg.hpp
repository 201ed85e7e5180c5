#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/picture.hpp"

namespace assets {

// Decodes a JPEG through libjpeg. Every error and warning of the decoder, a truncated
// file included, throws common::Error("JPEG error #N") with the decoder's message number.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes);

// Baseline JPEG of the picture at the given quality (1 ... 100); deterministic.
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality);

}  // namespace assets
