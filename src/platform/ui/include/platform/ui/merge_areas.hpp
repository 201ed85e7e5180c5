#pragma once

#include <SDL2/SDL_rect.h>

#include <vector>

namespace platform {

// Joins two areas into their bounding box where it holds no more pixels than the two
// together, until no two are left that join so. Every pixel of the areas stays covered
// and the pixels to copy never grow, but a sprite's place before and after a step
// becomes one area instead of two, and the display gets fewer pieces to copy.
void MergeAreas(std::vector<SDL_Rect>& areas);

}  // namespace platform
