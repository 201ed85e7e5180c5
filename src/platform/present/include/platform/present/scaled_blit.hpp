#pragma once

#include <SDL2/SDL_surface.h>

#include "platform/present/scale.hpp"

namespace platform {

// Whether two surfaces hold pixels of the same size and colour layout, so that pixels
// may be copied from one to the other as they are.
bool SameLayout(const SDL_Surface* a, const SDL_Surface* b);

// Whether the target, once a frame of the viewport's size and the game's pixel format is
// drawn on it, holds the frame's own pixels as they are: the same layout, unscaled, and all
// of the frame inside the target.
bool ShownAsIs(const Viewport& viewport, const SDL_Surface* target);

// Draws the target's pixels in `area` (OS-window coordinates; only what lies in the
// viewport and the target is drawn) from the frame, each the frame pixel it shows by the
// viewport's rule. Both surfaces must have the same layout (see SameLayout).
void DrawScaled(const SDL_Surface* frame, const Viewport& viewport, SDL_Surface* target,
                const SDL_Rect& area);

}  // namespace platform
