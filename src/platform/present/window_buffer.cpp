/*
 * Hands frames to SDL's window surface, sending either the whole surface or only listed areas (the
 * whole surface when no list is given); surfaces with indexed colours count as not drawable.
 */
#include "platform/present/window_buffer.hpp"

namespace platform {

bool Drawable(const SDL_Surface* surface) {
  return surface && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format);
}

void SdlWindowBuffer::Send(const SDL_Rect* areas, int count) {
  if (areas) {
    SDL_UpdateWindowSurfaceRects(window_, areas, count);
  } else {
    SDL_UpdateWindowSurface(window_);
  }
}

void PresentOnWindowSurface(SDL_Window* window, SDL_Surface* frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_BlitSurface(frame, nullptr, surface, nullptr);
  SDL_UpdateWindowSurface(window);
}

}  // namespace platform
