#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/picture.hpp"

namespace assets {

// Decodes a Windows bitmap; throws common::Error("Bitmap image is not valid") for
// anything SDL's reader rejects, and for headers larger than kMaxPicturePixels.
Picture DecodeBmp(std::span<const std::uint8_t> bytes);

// A 24-bit bottom-up bitmap of the picture: the same picture always gives the same bytes.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

}  // namespace assets
