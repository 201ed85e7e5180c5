#pragma once

#include <filesystem>

namespace common {

// Opens a regular file, or a link to one, with the open flags given, and never waits on
// anything else a path can name (a FIFO without a writer, a device): -1 with errno set when
// it cannot, ENXIO for what is not a regular file.
int OpenRegularFile(const std::filesystem::path& path, int flags);

}  // namespace common
