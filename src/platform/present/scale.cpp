#include "platform/present/scale.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Windowed, the game leaves a tenth of the screen to the rest of the desktop.
constexpr int kRoomTenths = 9;

bool Fits(SDL_Point size, SDL_Point room) {
  return size.x <= room.x && size.y <= room.y;
}

// The largest whole scale at which `largest` fits `room`, or 0.
int WholeScale(SDL_Point largest, SDL_Point room) {
  if (largest.x <= 0 || largest.y <= 0) return 1;
  return std::clamp(std::min(room.x / largest.x, room.y / largest.y), 0, kLargestScale);
}

// The fraction that makes `largest` fit `room` exactly along its tighter side.
Scale ShrinkToFit(SDL_Point largest, SDL_Point room) {
  if (room.x <= 0 || room.y <= 0) return {};
  const auto across = static_cast<std::int64_t>(room.x) * largest.y;
  const auto down = static_cast<std::int64_t>(room.y) * largest.x;
  return across <= down ? Scale{room.x, largest.x} : Scale{room.y, largest.y};
}

// A whole multiple fills the screen well enough when it takes this share of its height.
constexpr int kWellFilledQuarters = 3;

bool FillsWell(int whole, SDL_Point largest, SDL_Point screen) {
  return whole >= 1 && static_cast<std::int64_t>(whole) * largest.y * 4 >=
                           static_cast<std::int64_t>(screen.y) * kWellFilledQuarters;
}

// The fraction that makes `largest` fill `screen` along its tighter side, drawn sharp; a
// whole number where the fraction is one.
Scale SharpFit(SDL_Point largest, SDL_Point screen) {
  if (largest.x <= 0 || largest.y <= 0) return {};
  Scale fit = ShrinkToFit(largest, screen);
  if (fit.Numerator <= 0) return {};
  if (fit.Numerator % fit.Denominator == 0) return {fit.Numerator / fit.Denominator, 1};
  fit.Sharp = true;
  return fit;
}

// The floor of a / b for any sign of a, with b > 0.
int FloorDivide(std::int64_t a, std::int64_t b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

int CeilDivide(std::int64_t a, std::int64_t b) {
  return -FloorDivide(-a, b);
}

// The frame coordinate a window coordinate shows, along one axis.
int ToFrameAxis(int window, int start, int areaLength, int frameLength) {
  if (areaLength <= 0) return -1;
  return FloorDivide(static_cast<std::int64_t>(window - start) * frameLength, areaLength);
}

// The first window coordinate that shows frame coordinate `frame` or one after it.
int FirstShowing(int frame, int start, int areaLength, int frameLength) {
  return start + CeilDivide(static_cast<std::int64_t>(frame) * areaLength, frameLength);
}

// The first window coordinate whose span, scaled back, reaches past the start of frame
// coordinate `frame`.
int FirstReaching(int frame, int start, int areaLength, int frameLength) {
  return start + FloorDivide(static_cast<std::int64_t>(frame) * areaLength, frameLength);
}

}  // namespace

Scale WindowedScale(SDL_Point largest, SDL_Point usable) {
  const SDL_Point room{usable.x * kRoomTenths / 10, usable.y * kRoomTenths / 10};
  if (const int whole = WholeScale(largest, room); whole >= 1) return {whole, 1};
  return Fits(largest, usable) ? Scale{} : ShrinkToFit(largest, usable);
}

Scale ForcedScale(SDL_Point largest, SDL_Point usable, int forced) {
  if (const int whole = WholeScale(largest, usable); whole >= 1) {
    return {std::min(forced, whole), 1};
  }
  return WindowedScale(largest, usable);
}

Scale FullScreenScale(SDL_Point largest, SDL_Point screen, Scaling scaling) {
  const int whole = WholeScale(largest, screen);
  switch (scaling) {
    case Scaling::Whole:
      return whole >= 1 ? Scale{whole, 1} : ShrinkToFit(largest, screen);
    case Scaling::Sharp:
      return SharpFit(largest, screen);
    case Scaling::Auto:
      break;
  }
  return FillsWell(whole, largest, screen) ? Scale{whole, 1} : SharpFit(largest, screen);
}

int Viewport::FrameX(int windowX) const {
  return ToFrameAxis(windowX, Area.x, Area.w, Frame.x);
}

int Viewport::FrameY(int windowY) const {
  return ToFrameAxis(windowY, Area.y, Area.h, Frame.y);
}

SDL_Rect Viewport::ToWindow(const SDL_Rect& frame) const {
  if (Frame.x <= 0 || Frame.y <= 0) return {0, 0, 0, 0};
  // Sharp, the window pixel before the first that shows a frame pixel may take a part
  // of it too: the first whose span reaches into the frame pixel.
  const auto first = Sharp ? FirstReaching : FirstShowing;
  const int left = first(frame.x, Area.x, Area.w, Frame.x);
  const int top = first(frame.y, Area.y, Area.h, Frame.y);
  const int right = FirstShowing(frame.x + frame.w, Area.x, Area.w, Frame.x);
  const int bottom = FirstShowing(frame.y + frame.h, Area.y, Area.h, Frame.y);
  return {left, top, right - left, bottom - top};
}

Viewport CentredViewport(SDL_Point frame, Scale scale, SDL_Point window) {
  const SDL_Point size = scale.Apply(frame);
  return {frame, {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y}, scale.Sharp};
}

}  // namespace platform
