/*
 * Sizes and places the window for a frame size on each Fit, but only when that size changed or a
 * toggle asked for a refit. refit_ starts true, so the first Fit always runs. Full screen covers
 * the display bounds at FullScreenScale with a centred viewport. Windowed mode sizes the window to
 * the frame times WindowScale. ToggleFullScreen saves the window's rectangle and frame size on the
 * way in, so the next windowed fit can put the window back.
 */
#include "platform/window_layout.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/app.hpp"
#include "platform/message_box.hpp"

namespace platform {

namespace {

bool operator==(SDL_Point a, SDL_Point b) {
  return a.x == b.x && a.y == b.y;
}

SDL_Rect DisplayArea(int display) {
  SDL_Rect area{0, 0, 0, 0};
  SDL_GetDisplayBounds(display, &area);
  return area;
}

SDL_Point UsableSize(int display) {
  SDL_Rect usable{0, 0, 0, 0};
  // On failure the whole display's bounds are used instead; if that also fails, the size stays 0 x
  // 0.
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = DisplayArea(display);
  return {usable.w, usable.h};
}

std::string ScaleClampedText(int asked, const Scale& given, SDL_Point usable) {
  const std::string size = std::to_string(usable.x) + " x " + std::to_string(usable.y);
  // A denominator of 1 means a whole multiple. For example, asking for 4 and getting 3/1 says "the
  // game is shown at 3x".
  const std::string shown =
      given.Denominator == 1 ? "at " + std::to_string(given.Numerator) + "x" : "shrunk to fit";
  return "--scale " + std::to_string(asked) + " does not fit the screen (" + size +
         "); the game is shown " + shown + ".";
}

}  // namespace

WindowLayout::WindowLayout(App& app, SDL_Window* window, std::optional<int> forcedScale,
                           Scaling scaling)
    : app_(app), window_(window), forcedScale_(forcedScale), scaling_(scaling) {}

bool WindowLayout::Fit(SDL_Point frame) {
  // refit_ forces a fit even when the frame size is the same.
  if (!refit_ && frame == frame_) return false;
  refit_ = false;
  frame_ = frame;
  if (fullScreen_) {
    FitFullScreen(frame);
  } else {
    FitWindowed(frame);
  }
  return true;
}

void WindowLayout::ToggleFullScreen() {
  if (!fullScreen_) {
    SDL_Rect place{0, 0, 0, 0};
    // The window's place is saved only when entering full screen, not when leaving it.
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    windowed_ = place;
    windowedFrame_ = frame_;
  }
  fullScreen_ = !fullScreen_;
  refit_ = true;
}

int WindowLayout::Display() const {
  // A negative error result from SDL falls back to display 0.
  return std::max(SDL_GetWindowDisplayIndex(window_), 0);
}

Scale WindowLayout::WindowScale(int display) {
  const SDL_Point usable = UsableSize(display);
  if (!forcedScale_) return WindowedScale(app_.LargestWindowSize(), usable);
  const Scale scale = ForcedScale(app_.LargestWindowSize(), usable, *forcedScale_);
  // std::exchange sets clampSaid_ and returns its old value, so the message is printed only the
  // first time the scale is brought down.
  if (scale != Scale{*forcedScale_, 1} && !std::exchange(clampSaid_, true)) {
    PrintMessage(app_.Title(), ScaleClampedText(*forcedScale_, scale, usable));
  }
  return scale;
}

void WindowLayout::FitFullScreen(SDL_Point frame) {
  const SDL_Rect screen = DisplayArea(Display());
  const SDL_Point size{screen.w, screen.h};
  Place({screen.x, screen.y}, size);
  scale_ = FullScreenScale(app_.LargestWindowSize(), size, scaling_);
  viewport_ = CentredViewport(frame, scale_, size);
}

void WindowLayout::FitWindowed(SDL_Point frame) {
  scale_ = WindowScale(Display());
  const SDL_Point size = scale_.Apply(frame);
  // The saved place is used only when the frame kept its size; it is cleared either way, so later
  // fits centre the window.
  const bool backToPlace = windowed_ && frame == windowedFrame_;
  if (backToPlace) {
    Place({windowed_->x, windowed_->y}, size);
  } else {
    Place({SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size);
  }
  windowed_.reset();
  // The viewport fills the whole window from its corner.
  viewport_ = {frame, {0, 0, size.x, size.y}, scale_.Sharp};
}

void WindowLayout::Place(SDL_Point at, SDL_Point size) {
  // The size is set first, so a centred position is worked out for the new size.
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, at.x, at.y);
}

}  // namespace platform
