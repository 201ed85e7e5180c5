#pragma once

#include <SDL2/SDL_rect.h>

namespace platform {

// How many OS-window pixels stand for one pixel of the composed frame, as a fraction: a
// whole number over 1, except where the game is scaled down to fit a small screen.
struct Scale {
  int Numerator = 1;
  int Denominator = 1;

  // A length of the frame in window pixels, rounded down.
  int Apply(int length) const { return length * Numerator / Denominator; }
  SDL_Point Apply(SDL_Point size) const { return {Apply(size.x), Apply(size.y)}; }
  friend bool operator==(const Scale&, const Scale&) = default;
};

// The largest scale we accept: ten times the game fills an 8K screen.
inline constexpr int kLargestScale = 10;

// The scale of a window on a screen whose usable area (without panels) is `usable`: the
// largest whole number for which the largest window still fits nine tenths of its width
// and of its height, at least 1; where the largest window does not fit the usable area
// at all, the fraction that makes it fit.
Scale WindowedScale(SDL_Point largest, SDL_Point usable);

// The scale in a window that covers the whole screen: the largest whole number that
// fits, or the fraction that makes the largest window fit.
Scale FullScreenScale(SDL_Point largest, SDL_Point screen);

// Where the composed frame lies in the OS window. A window pixel shows the frame pixel
// its offset from the area's corner falls on, scaled back (nearest neighbour); the same
// rule maps a click back to the frame, so a click lands on what is drawn under it.
struct Viewport {
  SDL_Point Frame{0, 0};      // the composed frame's size
  SDL_Rect Area{0, 0, 0, 0};  // where it is drawn in the OS window

  // The frame column or row a window column or row shows; outside the area the result
  // lies outside the frame.
  int FrameX(int windowX) const;
  int FrameY(int windowY) const;
  SDL_Point ToFrame(SDL_Point window) const { return {FrameX(window.x), FrameY(window.y)}; }
  // The window pixels that show the given frame pixels.
  SDL_Rect ToWindow(const SDL_Rect& frame) const;
};

// The frame at the given scale, centred in a window of the given size.
Viewport CentredViewport(SDL_Point frame, Scale scale, SDL_Point window);

}  // namespace platform
