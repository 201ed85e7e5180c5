#include "screens/memory_tuning.hpp"

#include <cstdlib>  // which C library this is (__GLIBC__) is known once one of its headers is in

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace screens {

#ifdef __GLIBC__
namespace {
// glibc's own starting threshold for serving an allocation by mmap. Left to itself, glibc
// raises it past the size of the first such block freed, so that the window-sized pictures
// (1.2 MB each) made after the menu's backdrop is let go would stay in its heap once freed.
constexpr int kMmapThresholdBytes = 128 * 1024;
}  // namespace
#endif

void KeepLargeFreedBlocksOutOfTheHeap() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
}

}  // namespace screens
