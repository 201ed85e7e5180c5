#include "display_wait.hpp"

namespace platform {

// Without X11 SDL's own wait sleeps on the system's queue.
std::unique_ptr<DisplayWait> MakeDisplayWait(SDL_Window*) {
  return nullptr;
}

}  // namespace platform
