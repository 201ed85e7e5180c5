#pragma once

#include <SDL2/SDL_rect.h>

namespace platform {

// How many OS-window pixels stand for one pixel of the composed frame, as a fraction: a
// whole number over 1, or a fraction where the game is fitted to a screen. A sharp scale
// is drawn as the frame at the next whole multiple, nearest neighbour, then averaged down
// to its size: pixel edges blur by one window pixel at most. Otherwise each window pixel
// shows the frame pixel it falls on.
struct Scale {
  int Numerator = 1;
  int Denominator = 1;
  bool Sharp = false;

  // A length of the frame in window pixels, rounded down.
  int Apply(int length) const { return length * Numerator / Denominator; }
  SDL_Point Apply(SDL_Point size) const { return {Apply(size.x), Apply(size.y)}; }
  friend bool operator==(const Scale&, const Scale&) = default;
};

// The largest scale we accept: ten times the game fills an 8K screen.
inline constexpr int kLargestScale = 10;

// How full screen scales the game: by whole numbers, sharply to the screen's height, or
// (Auto) whole where that fills three quarters of the screen's height, sharp elsewhere.
enum class Scaling { Auto, Whole, Sharp };

// The scale of a window on a screen whose usable area (without panels) is `usable`: the
// largest whole number for which the largest window still fits nine tenths of its width
// and of its height, at least 1; where the largest window does not fit the usable area
// at all, the fraction that makes it fit.
Scale WindowedScale(SDL_Point largest, SDL_Point usable);

// A scale forced on the window (--scale), brought down to the largest whole number at
// which the largest window fits the usable area; where not even 1 fits, the window's own
// scale for that area.
Scale ForcedScale(SDL_Point largest, SDL_Point usable, int forced);

// The scale in a window that covers the whole screen. Whole: the largest whole number
// that fits, or where none does, the fraction that makes the largest window fit. Sharp:
// the fraction that makes it fill the screen's height, or its width where that is
// tighter. Auto: whole where the largest whole multiple fills at least three quarters of
// the screen's height, sharp elsewhere.
Scale FullScreenScale(SDL_Point largest, SDL_Point screen, Scaling scaling = Scaling::Auto);

// Where the composed frame lies in the OS window. A window pixel shows the frame pixel
// its offset from the area's corner falls on, scaled back (nearest neighbour); the same
// rule maps a click back to the frame, so a click lands on what is drawn under it.
// A sharp viewport (see Scale) maps clicks the same way, but draws each window pixel as
// the average of the frame pixels under it.
struct Viewport {
  SDL_Point Frame{0, 0};      // the composed frame's size
  SDL_Rect Area{0, 0, 0, 0};  // where it is drawn in the OS window
  bool Sharp = false;

  // The frame column or row a window column or row shows; outside the area the result
  // lies outside the frame.
  int FrameX(int windowX) const;
  int FrameY(int windowY) const;
  SDL_Point ToFrame(SDL_Point window) const { return {FrameX(window.x), FrameY(window.y)}; }
  // The window pixels that show any of the given frame pixels.
  SDL_Rect ToWindow(const SDL_Rect& frame) const;
};

// How the game is shown in its OS window, for what opens beside it: its scale, and where
// its frame lies in the window (empty: all of it).
struct GameView {
  Scale scale;
  SDL_Rect area{0, 0, 0, 0};
};

// The frame at the given scale, centred in a window of the given size.
Viewport CentredViewport(SDL_Point frame, Scale scale, SDL_Point window);

}  // namespace platform
