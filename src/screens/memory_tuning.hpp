#pragma once

namespace screens {

// Asks the C library to hand large freed blocks back to the system at once
// (posix_memory_tuning: glibc only; nothing on Windows, whose heap does so itself).
void KeepLargeFreedBlocksOutOfTheHeap();

}  // namespace screens
