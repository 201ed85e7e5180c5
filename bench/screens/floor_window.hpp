#pragma once

// What the two floor programs share: SDL's video alone, one window the size of the game's
// field, shown through SDL's plain software framebuffer, as an SDL2 program shows itself
// where there is no GPU (as under Xvfb). No game code: these are what any SDL2 program
// pays.

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

namespace floor_bench {

inline constexpr int kWidth = 688;
inline constexpr int kHeight = 453;

// The window, made with the given flags, or the program ends with SDL's reason.
inline SDL_Window* OpenWindow(Uint32 flags) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    std::exit(1);
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_BORDERLESS | flags);
  if (!window) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    std::exit(1);
  }
  return window;
}

// The window's own surface, or the program ends with SDL's reason.
inline SDL_Surface* WindowSurface(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    std::fprintf(stderr, "SDL_GetWindowSurface: %s\n", SDL_GetError());
    std::exit(1);
  }
  return surface;
}

}  // namespace floor_bench
