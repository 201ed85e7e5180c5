#include "platform/window_layout.hpp"

#include <algorithm>

#include "platform/app.hpp"
#include "platform/desktop_full_screen.hpp"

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
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = DisplayArea(display);
  return {usable.w, usable.h};
}

}  // namespace

WindowLayout::WindowLayout(App& app, SDL_Window* window, std::optional<int> forcedScale)
    : app_(app), window_(window), forcedScale_(forcedScale) {}

bool WindowLayout::Fit(SDL_Point frame) {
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
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    windowed_ = place;
    windowedFrame_ = frame_;
    desktopFullScreen_ = DesktopFullScreen(window_);
  }
  fullScreen_ = !fullScreen_;
  refit_ = true;
}

int WindowLayout::Display() const {
  return std::max(SDL_GetWindowDisplayIndex(window_), 0);
}

Scale WindowLayout::WindowScale(int display) const {
  if (forcedScale_) return {*forcedScale_, 1};
  return WindowedScale(app_.LargestWindowSize(), UsableSize(display));
}

Scale WindowLayout::FillingScale(SDL_Point window) const {
  return FullScreenScale(app_.LargestWindowSize(), window);
}

bool WindowLayout::Resized(SDL_Point size) {
  if (size == size_) return false;
  size_ = size;
  viewport_ = size == asked_ ? askedView_ : CentredViewport(frame_, FillingScale(size), size);
  return true;
}

void WindowLayout::FitFullScreen(SDL_Point frame) {
  const SDL_Rect screen = DisplayArea(Display());
  const SDL_Point size{screen.w, screen.h};
  if (desktopFullScreen_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    desktopFullScreen_ = false;
  }
  if (!desktopFullScreen_) Place({screen.x, screen.y}, size);
  Show(size, CentredViewport(frame, FillingScale(size), size));
}

void WindowLayout::FitWindowed(SDL_Point frame) {
  const bool desktopPutsBack = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (desktopPutsBack) SDL_SetWindowFullscreen(window_, 0);
  const SDL_Point natural = WindowScale(Display()).Apply(frame);
  // Back from full screen the window takes its place again, at the size it had there,
  // which the window manager may have imposed. The desktop puts back its own full
  // screen's window itself (and knows its place better than SDL does under a window
  // manager, which may report it off by the frame's offset).
  const bool backToPlace = windowed_ && frame == windowedFrame_;
  const SDL_Point size = backToPlace ? SDL_Point{windowed_->w, windowed_->h} : natural;
  if (!backToPlace) {
    Place({SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size);
  } else if (!desktopPutsBack) {
    Place({windowed_->x, windowed_->y}, size);
  }
  windowed_.reset();
  Show(size, size == natural ? Viewport{frame, {0, 0, size.x, size.y}}
                             : CentredViewport(frame, FillingScale(size), size));
}

void WindowLayout::Show(SDL_Point size, const Viewport& viewport) {
  asked_ = size_ = size;
  askedView_ = viewport_ = viewport;
}

void WindowLayout::Place(SDL_Point at, SDL_Point size) {
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, at.x, at.y);
}

}  // namespace platform
