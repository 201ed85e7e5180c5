/*
 * Works out the window's size, place, scale and the viewport the frame is drawn into, windowed or
 * full screen. Fit lays things out again only when the frame size changes or a full-screen toggle
 * has asked for a refit, and Show records the result both as what was asked and as what is
 * current. Resized then takes sizes the window reports later: the asked size brings back the asked
 * layout, and any other size gets a centred filling scale.
 */
#include "platform/present/window_layout.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "common/messages.hpp"
#include "platform/present/desktop_full_screen.hpp"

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
  // Where the usable bounds cannot be read, the display's full bounds are used instead.
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = DisplayArea(display);
  return {usable.w, usable.h};
}

std::string ScaleClampedText(int asked, const Scale& given, SDL_Point usable) {
  const std::string size = std::to_string(usable.x) + " x " + std::to_string(usable.y);
  // A whole scale (denominator 1) is named, such as "at 2x"; a fraction is only called shrunk to
  // fit.
  const std::string shown =
      given.Denominator == 1 ? "at " + std::to_string(given.Numerator) + "x" : "shrunk to fit";
  return "--scale " + std::to_string(asked) + " does not fit the screen (" + size +
         "); the game is shown " + shown + ".";
}

}  // namespace

WindowLayout::WindowLayout(ShownGame game, SDL_Window* window, std::optional<int> forcedScale,
                           Scaling scaling)
    : game_(std::move(game)), window_(window), forcedScale_(forcedScale), scaling_(scaling) {}

bool WindowLayout::Fit(SDL_Point frame) {
  // refit_ forces a new layout even for an unchanged frame size, as after a toggle.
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
  // On the way into full screen, the windowed place and the frame it was sized for are kept for
  // FitWindowed to return to, and the choice of desktop full screen is made now.
  if (!fullScreen_) {
    SDL_Rect place{0, 0, 0, 0};
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    windowed_ = place;
    windowedFrame_ = frame_;
    desktopFullScreen_ = DesktopFullScreen(window_);
  }
  fullScreen_ = !fullScreen_;
  // Nothing moves here; the next Fit does the switch because refit_ is set.
  refit_ = true;
}

int WindowLayout::Display() const {
  // A failed display query returns a negative index, which falls back to display 0.
  return std::max(SDL_GetWindowDisplayIndex(window_), 0);
}

Scale WindowLayout::WindowScale(int display) {
  const SDL_Point usable = UsableSize(display);
  if (!forcedScale_) return WindowedScale(game_.LargestWindow(), usable);
  const Scale scale = ForcedScale(game_.LargestWindow(), usable, *forcedScale_);
  // The clamp is reported once: std::exchange sets clampSaid_ and returns its earlier value.
  if (scale != Scale{*forcedScale_, 1} && !std::exchange(clampSaid_, true)) {
    common::PrintMessage(game_.Title, ScaleClampedText(*forcedScale_, scale, usable));
  }
  return scale;
}

Scale WindowLayout::FillingScale(SDL_Point window) const {
  return FullScreenScale(game_.LargestWindow(), window, scaling_);
}

bool WindowLayout::Resized(SDL_Point size) {
  if (size == size_) return false;
  size_ = size;
  // The size last asked for keeps its layout; any other size, such as one the window manager
  // imposed, gets a filling scale with the frame centred.
  scale_ = size == asked_ ? askedScale_ : FillingScale(size);
  viewport_ = size == asked_ ? askedView_ : CentredViewport(frame_, scale_, size);
  return true;
}

void WindowLayout::FitFullScreen(SDL_Point frame) {
  const SDL_Rect screen = DisplayArea(Display());
  const SDL_Point size{screen.w, screen.h};
  // If SDL cannot enter desktop full screen, the window is placed over the display by hand, and
  // the flag stays off for later fits.
  if (desktopFullScreen_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    desktopFullScreen_ = false;
  }
  if (!desktopFullScreen_) Place({screen.x, screen.y}, size);
  const Scale scale = FillingScale(size);
  Show(size, scale, CentredViewport(frame, scale, size));
}

void WindowLayout::FitWindowed(SDL_Point frame) {
  const bool desktopPutsBack = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (desktopPutsBack) SDL_SetWindowFullscreen(window_, 0);
  const Scale natural = WindowScale(Display());
  // Back from full screen the window takes its place again, at the size it had there,
  // which the window manager may have imposed. The desktop puts back its own full
  // screen's window itself (and knows its place better than SDL does under a window
  // manager, which may report it off by the frame's offset).
  const bool backToPlace = windowed_ && frame == windowedFrame_;
  const SDL_Point size = backToPlace ? SDL_Point{windowed_->w, windowed_->h} : natural.Apply(frame);
  if (!backToPlace) {
    Place({SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size);
  } else if (!desktopPutsBack) {
    Place({windowed_->x, windowed_->y}, size);
  }
  windowed_.reset();
  // At the natural size the frame fills the window from its corner; otherwise, as when a restored
  // place kept another size, the frame is centred at a filling scale.
  if (size == natural.Apply(frame)) {
    Show(size, natural, Viewport{frame, {0, 0, size.x, size.y}, natural.Sharp});
  } else {
    const Scale filling = FillingScale(size);
    Show(size, filling, CentredViewport(frame, filling, size));
  }
}

void WindowLayout::Show(SDL_Point size, const Scale& scale, const Viewport& viewport) {
  // Setting the asked layout alongside the current one lets Resized recognise this size when the
  // window reports it.
  asked_ = size_ = size;
  askedScale_ = scale_ = scale;
  askedView_ = viewport_ = viewport;
}

void WindowLayout::Place(SDL_Point at, SDL_Point size) {
  // Size comes before position, so that centring uses the new size.
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, at.x, at.y);
}

}  // namespace platform
