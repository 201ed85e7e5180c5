#pragma once

#include <SDL2/SDL_video.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/present/scale.hpp"

namespace platform {

// What the layout knows of the game it shows: the title it speaks under, and the size of
// the game's largest window, shown or not, asked afresh since windows come and go.
struct ShownGame {
  std::string Title;
  std::function<SDL_Point()> LargestWindow;
};

// The OS window's size and place on the screen, and where the composed frame lies in it.
// Windowed, the window is the frame at the window's scale (chosen for the screen, or
// forced, as far as it fits), centred on the screen; in full screen it covers the whole
// screen, the frame at the full-screen scale (see FullScreenScale), centred on black.
// Full screen is the desktop's own where it has one (above its panels, see
// DesktopFullScreen); without a window manager the borderless window covers the screen by
// being moved and sized to it. A size the window manager imposes is filled as full screen
// is.
class WindowLayout {
 public:
  // `forcedScale` replaces the scale chosen for the screen, when given; where the game
  // does not fit the screen at that scale it is brought down, once said on standard error.
  // `scaling` is how full screen scales.
  WindowLayout(ShownGame game, SDL_Window* window, std::optional<int> forcedScale = std::nullopt,
               Scaling scaling = Scaling::Auto);

  SDL_Window* Window() const { return window_; }

  // Sizes and places the window for a frame of the given size, when that size or the
  // full-screen state changed since the last fit. Returns whether it did.
  bool Fit(SDL_Point frame);

  // The window's size changed (SDL_WINDOWEVENT_SIZE_CHANGED): to one the last fit did
  // not ask for, the frame is fitted into it again, centred on black. Returns whether
  // the frame's place in the window changed.
  bool Resized(SDL_Point size);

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
  // The scale of the frame in a window whose size the game does not choose: the screen,
  // or a size the window manager imposed.
  Scale FillingScale(SDL_Point window) const;
  void FitFullScreen(SDL_Point frame);
  void FitWindowed(SDL_Point frame);
  void Place(SDL_Point at, SDL_Point size);
  // The window is asked for this size, and shows the frame there as the viewport says.
  void Show(SDL_Point size, const Scale& scale, const Viewport& viewport);

  ShownGame game_;
  SDL_Window* window_;
  std::optional<int> forcedScale_;
  Scaling scaling_;
  bool clampSaid_ = false;
  Scale scale_;
  bool fullScreen_ = false;
  bool desktopFullScreen_ = false;  // carried out by the desktop, not by hand
  bool refit_ = true;
  SDL_Point frame_{0, 0};
  SDL_Point asked_{0, 0};  // the window size the last fit asked for
  Scale askedScale_;       // the frame's scale at that size
  Viewport askedView_;     // the frame's place at that size
  SDL_Point size_{0, 0};   // the window size the viewport is for
  // Where the window was before full screen, for its frame size then.
  std::optional<SDL_Rect> windowed_;
  SDL_Point windowedFrame_{0, 0};
  Viewport viewport_;
};

}  // namespace platform
