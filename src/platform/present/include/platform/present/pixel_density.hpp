#pragma once

#include <SDL2/SDL_video.h>

#include "platform/present/scale.hpp"

namespace platform {

// How many pixels of what the presenter draws on, `drawnWidth` wide (the window's surface,
// or the renderer's output), make one of the window's points: 2 for the renderer on a
// Wayland output scaled twice (the window asks for its pixels with
// SDL_WINDOW_ALLOW_HIGHDPI), 1 on X11 and for SDL 2.26's window surface, which is in points
// and which SDL itself enlarges in whole blocks. Whole, so that a frame pixel stays a whole
// block of screen pixels; at least 1.
int PixelDensity(SDL_Window* window, int drawnWidth);

// The layout thinks in the window's points; the presenter draws in its pixels.
Viewport InPixels(const Viewport& points, int density);

}  // namespace platform
