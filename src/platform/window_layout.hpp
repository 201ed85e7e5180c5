#pragma once

#include <SDL2/SDL_video.h>

#include <optional>

#include "platform/scale.hpp"

namespace platform {

class App;

// The OS window's size and place on the screen, and where the composed frame lies in it.
// Windowed, the window is the frame at the window's scale (chosen for the screen, or
// forced, as far as it fits), centred on the screen; in full screen it covers the whole
// screen, the frame at the full-screen scale (see FullScreenScale), centred on black. The window is
// borderless, so it covers the screen by being moved and sized to it: that needs no window manager.
class WindowLayout {
 public:
  // `forcedScale` replaces the scale chosen for the screen, when given; where the game
  // does not fit the screen at that scale it is brought down, once said on standard error.
  // `scaling` is how full screen scales.
  WindowLayout(App& app, SDL_Window* window, std::optional<int> forcedScale = std::nullopt,
               Scaling scaling = Scaling::Auto);

  SDL_Window* Window() const { return window_; }

  // Sizes and places the window for a frame of the given size, when that size or the
  // full-screen state changed since the last fit. Returns whether it did.
  bool Fit(SDL_Point frame);

  const Viewport& View() const { return viewport_; }
  // How many window pixels stand for a frame pixel since the last fit.
  const Scale& CurrentScale() const { return scale_; }
  // The frame pixel a window pixel shows (outside the frame where it shows none).
  SDL_Point ToFrame(SDL_Point window) const { return viewport_.ToFrame(window); }

  bool FullScreen() const { return fullScreen_; }
  // Switches between the window and full screen; the next fit carries it out. Leaving
  // full screen, the window goes back to its size and place, if the frame kept its size.
  void ToggleFullScreen();

 private:
  int Display() const;
  Scale WindowScale(int display);
  void FitFullScreen(SDL_Point frame);
  void FitWindowed(SDL_Point frame);
  void Place(SDL_Point at, SDL_Point size);

  App& app_;
  SDL_Window* window_;
  std::optional<int> forcedScale_;
  Scaling scaling_;
  bool clampSaid_ = false;
  Scale scale_;
  bool fullScreen_ = false;
  bool refit_ = true;
  SDL_Point frame_{0, 0};
  // Where the window was before full screen, for its frame size then.
  std::optional<SDL_Rect> windowed_;
  SDL_Point windowedFrame_{0, 0};
  Viewport viewport_;
};

}  // namespace platform
