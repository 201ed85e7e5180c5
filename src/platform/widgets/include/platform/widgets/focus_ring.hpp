#pragma once

#include <SDL2/SDL_rect.h>

#include <vector>

namespace platform {

class Image;

// How far the focus mark reaches out from a button's shape, in the window's pixels.
inline constexpr int kFocusRingWidth = 2;

// The focus mark around a button picture: every pixel outside its shape (Image::InShape)
// within kFocusRingWidth of it, so that a rounded plate gets a rounded ring. As rows of
// pixels, in the window's pixels.
std::vector<SDL_Rect> FocusRing(const Image& image);

// What the ring may cover: the image's area grown by the ring's width on every side.
SDL_Rect FocusRingBounds(const Image& image);

}  // namespace platform
