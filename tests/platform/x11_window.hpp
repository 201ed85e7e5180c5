#pragma once

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform_test {

// The X display and window of an SDL window: nulls where the window is not on X11.
struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

inline X11Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

}  // namespace platform_test
