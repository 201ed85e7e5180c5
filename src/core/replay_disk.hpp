#pragma once

#include <filesystem>

#include "core/replay.hpp"

namespace core {

// Reads a replay file; throws common::Error naming the file when it cannot be read or is
// no replay. Only a regular file is opened, so that a FIFO or a device never holds it up.
Replay LoadReplay(const std::filesystem::path& path);

}  // namespace core
