#include "platform/present/desktop_full_screen.hpp"

#include <SDL2/SDL_video.h>

#include <string_view>

namespace platform {

// Windows puts any window in its desktop full screen itself; SDL's dummy driver, where the
// windows' tests run, does not, and the window is sized by hand as on a bare X server.
bool DesktopFullScreen(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return window != nullptr && driver != nullptr && std::string_view(driver) == "windows";
}

}  // namespace platform
