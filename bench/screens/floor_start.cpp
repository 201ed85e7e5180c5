// The floor of starting: SDL's video initialized, a window the size of the game's field
// given one frame and shown, in that order, as the game shows its menu; then it waits
// until it is told to end.

#include "floor_window.hpp"

int main() {
  SDL_Window* window = floor_bench::OpenWindow(SDL_WINDOW_HIDDEN);
  SDL_Surface* surface = floor_bench::WindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 60, 90));
  SDL_UpdateWindowSurface(window);
  SDL_ShowWindow(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
