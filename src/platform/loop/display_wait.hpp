#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <memory>

namespace platform {

// The wait on the display's own connection (see EventWait), where the system has one the
// game can sleep on: x11_display_wait on X11; elsewhere none (sdl_display_wait).
class DisplayWait {
 public:
  virtual ~DisplayWait() = default;
  // As EventWait::Next, with kWithoutLimit for no timeout.
  virtual bool Next(SDL_Event& event, int timeoutMs) = 0;

  static constexpr int kWithoutLimit = -1;  // poll's and SDL's "no timeout"
};

// Null where SDL's own wait does the work.
std::unique_ptr<DisplayWait> MakeDisplayWait(SDL_Window* window);

}  // namespace platform
