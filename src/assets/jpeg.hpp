#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/picture.hpp"

namespace assets {

// Decodes a JPEG through libjpeg. An error of the decoder throws common::Error("JPEG
// error #N") with its message number; warnings (data libjpeg decodes around) do not.
Picture DecodeJpeg(std::span<const std::uint8_t> bytes);

// Decodes the part `from` of the picture straight onto the target's pixels, its top-left
// at `to`, with no surface of the whole picture in between. Both must already be clipped:
// `from` to the picture, the part at `to` to the target, which must be in the game's pixel
// format. Throws as DecodeJpeg does.
void DecodeJpegInto(std::span<const std::uint8_t> bytes, const SDL_Rect& from, SDL_Surface* target,
                    SDL_Point to);

// Baseline JPEG of the picture at the given quality (1 ... 100); deterministic.
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality);

}  // namespace assets
