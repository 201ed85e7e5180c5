// The floor of a full-frame loop: at the game's pace, every pixel of a window the size of
// the game's field is drawn afresh (a changing background and a moving square) and the
// whole frame is handed to the X server through SDL's plain software framebuffer. Waits
// for events or the next tick, never spins. On SIGTERM or SIGINT it prints the frames a
// second it kept up and ends.

#include <algorithm>

#include "floor_window.hpp"

namespace {

// The game's frame timer: ticks at least this far apart; a tick woken up to a millisecond
// late counts from its deadline, as the game's does.
constexpr Uint64 kFramePeriodMs = 14;
constexpr Uint64 kWakeGranularityMs = 1;
constexpr int kSquare = 48;
constexpr int kSquareStep = 3;  // pixels a frame

void DrawFrame(SDL_Surface* surface, Uint64 frame) {
  const auto shade = static_cast<Uint8>(frame % 256);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, shade, 80, 255 - shade));
  const int travel = floor_bench::kWidth - kSquare;
  const int x = static_cast<int>(frame * kSquareStep % (2 * travel));
  const SDL_Rect square{x < travel ? x : 2 * travel - x, (floor_bench::kHeight - kSquare) / 2,
                        kSquare, kSquare};
  SDL_FillRect(surface, &square, SDL_MapRGB(surface->format, 255, 255, 255));
}

}  // namespace

int main() {
  SDL_Window* window = floor_bench::OpenWindow(SDL_WINDOW_SHOWN);
  SDL_Surface* surface = floor_bench::WindowSurface(window);
  const Uint64 start = SDL_GetTicks64();
  Uint64 lastTick = start;
  Uint64 frames = 0;
  for (bool running = true; running;) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= lastTick + kFramePeriodMs) {
      const bool onTime = now - lastTick <= kFramePeriodMs + kWakeGranularityMs;
      lastTick = onTime ? lastTick + kFramePeriodMs : now;
      DrawFrame(surface, frames++);
      SDL_UpdateWindowSurface(window);
    }
    const Uint64 deadline = lastTick + kFramePeriodMs;
    const Uint64 later = SDL_GetTicks64();
    const int timeout = static_cast<int>(deadline > later ? deadline - later : 0);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout) == 1) {
      do {
        running = running && event.type != SDL_QUIT;
      } while (SDL_PollEvent(&event) == 1);
    }
  }
  const Uint64 elapsed = std::max<Uint64>(SDL_GetTicks64() - start, 1);
  std::printf("%.1f\n", static_cast<double>(frames) * 1000.0 / static_cast<double>(elapsed));
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
