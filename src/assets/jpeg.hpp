#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/picture.hpp"

namespace assets {

// Decodes a JPEG through libjpeg. An error of the decoder throws common::Error("JPEG
// error #N") with its message number; warnings (data libjpeg decodes around) do not.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes);

// Baseline JPEG of the picture at the given quality (1 ... 100); deterministic.
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality);

}  // namespace assets
