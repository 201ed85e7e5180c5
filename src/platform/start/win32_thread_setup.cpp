#include "thread_setup.hpp"

namespace platform {

// Windows' heap keeps no arena per thread.
void ShareMainMallocArena() {}

// Nothing on Windows parses by the locale while the game starts.
void RunInCLocale(const std::function<void()>& work) {
  work();
}

}  // namespace platform
