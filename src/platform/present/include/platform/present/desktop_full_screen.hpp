#pragma once

#include <SDL2/SDL_video.h>

namespace platform {

// Whether the desktop can put the window in full screen itself (SDL's desktop full
// screen, which sets _NET_WM_STATE_FULLSCREEN on X11): the window then lies above the
// desktop's panels, and the desktop puts it back when it leaves. On X11 that takes a
// window manager that says it supports the state; on a bare X server nobody would carry
// it out, and the window has to cover the screen by itself. Elsewhere (Wayland, Windows)
// the desktop always does.
bool DesktopFullScreen(SDL_Window* window);

}  // namespace platform
