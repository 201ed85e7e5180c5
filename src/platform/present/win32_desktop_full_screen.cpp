#include "platform/present/desktop_full_screen.hpp"

namespace platform {

// Windows puts any window in its desktop full screen itself.
bool DesktopFullScreen(SDL_Window* window) {
  return window != nullptr;
}

}  // namespace platform
