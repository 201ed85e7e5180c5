#pragma once

#include <SDL2/SDL_video.h>

#include "assets/picture.hpp"

namespace screens_test {

// What the X server shows in the window, read back after everything sent before; null
// where the window is not on X11. Kept apart from the tests, whose names Xlib's macros
// would clash with.
assets::SurfacePtr ShownOnX11(SDL_Window* window);

}  // namespace screens_test
