/*
 * Left empty on Windows: no heap threshold is set.
 */
#include "screens/memory_tuning.hpp"

namespace screens {

void KeepLargeFreedBlocksOutOfTheHeap() {}

}  // namespace screens
