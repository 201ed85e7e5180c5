#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "picture_maker/icon.hpp"

namespace tools {

// C++ source that defines embedded::GameOverJpeg() over the given bytes and
// embedded::WindowIconArgb() over the icon's pixels. Throws where the icon is not of the
// side the program expects.
std::string EmbeddedSource(std::span<const std::uint8_t> jpeg, const Icon& windowIcon);

}  // namespace tools
