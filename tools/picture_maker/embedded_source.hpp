#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tools {

// C++ source that defines embedded::GameOverJpeg() over the given bytes.
std::string EmbeddedGameOverSource(std::span<const std::uint8_t> jpeg);

}  // namespace tools
