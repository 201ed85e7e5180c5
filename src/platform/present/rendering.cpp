#include "platform/present/rendering.hpp"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {

Rendering RequestedRendering() {
  const char* value = std::getenv("VOREZORE_RENDERER");
  if (!value || !*value) return Rendering::Automatic;
  const std::string_view asked(value);
  if (asked == "gpu") return Rendering::Gpu;
  if (asked == "software") return Rendering::Software;
  std::fprintf(stderr, "VOREZORE_RENDERER=%s is neither gpu nor software: left aside\n", value);
  return Rendering::Automatic;
}

void SetPresentingHints(bool accelerated) {
  // The frame timer sets the pace: a frame that waited for the display's refresh would
  // hold the game at the display's rate (60 frames a second where it runs 71).
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (accelerated) return;
  // On X11 SDL would otherwise draw its framebuffer through an OpenGL texture, which on a
  // software rasteriser costs many times the CPU and tens of megabytes. Elsewhere (Wayland)
  // that texture is SDL's only framebuffer: without it the window gets no surface at all.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

}  // namespace platform
