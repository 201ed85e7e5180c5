#include "platform/present/presenter.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "common/error.hpp"
#include "platform/present/pixel_density.hpp"
#include "platform/present/rendering.hpp"
#include "platform/present/scaled_blit.hpp"

namespace platform {

namespace {

void* PixelAt(SDL_Surface* surface, int x, int y) {
  return static_cast<std::uint8_t*>(surface->pixels) +
         static_cast<std::ptrdiff_t>(y) * surface->pitch +
         static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel;
}

// Fills the surface outside the area: the four bands above, below, left and right of it.
void FillAround(SDL_Surface* surface, const SDL_Rect& area, Uint32 color) {
  const int right = area.x + area.w;
  const int bottom = area.y + area.h;
  const SDL_Rect bands[] = {{0, 0, surface->w, area.y},
                            {0, bottom, surface->w, surface->h - bottom},
                            {0, area.y, area.x, area.h},
                            {right, area.y, surface->w - right, area.h}};
  for (const SDL_Rect& band : bands) {
    if (band.w > 0 && band.h > 0) SDL_FillRect(surface, &band, color);
  }
}

// What the player is told where the window's pixels are none the game can draw: SDL knows
// no format for them (an X server at depth 30), or they index a palette (depth 8).
std::string UndrawableDisplay(const SDL_Surface* surface) {
  const std::string why =
      surface ? std::to_string(surface->format->BitsPerPixel) + "-bit colour through a palette"
              : std::string(SDL_GetError());
  return "This display's pixel format cannot be drawn (" + why +
         "): start the game on a display with 24-bit colour";
}

int CeilRatio(int a, int b) {
  return b > 0 ? (a + b - 1) / b : 1;
}

}  // namespace

Presenter::Presenter(WindowLayout& layout, bool accelerated)
    : layout_(layout), window_(layout.Window()), accelerated_(accelerated) {
  SetPresentingHints(accelerated);
}

SDL_Surface* Presenter::Canvas(SDL_Point size, bool& fresh) {
  if (accelerated_) return nullptr;
  if (layout_.Fit(size)) refitted_ = true;
  if (!buffer_) buffer_ = MakeWindowBuffer(window_);
  SDL_Surface* window = buffer_->Surface();
  if (!window || !ShownAsIs(PixelView(window->w), window)) {
    canvas_.reset();
    return nullptr;
  }
  const Viewport& view = pixelView_;
  // A window surface not presented on yet (see PresentSoftware) may have taken the place
  // of the one the canvas lay on.
  const bool moved = !canvas_ || canvasWindow_ != window || window->userdata != this ||
                     canvas_->w != view.Area.w || canvas_->h != view.Area.h ||
                     canvas_->pixels != PixelAt(window, view.Area.x, view.Area.y);
  if (moved) {
    canvas_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        PixelAt(window, view.Area.x, view.Area.y), view.Area.w, view.Area.h,
        SDL_BITSPERPIXEL(assets::kPixelFormat), window->pitch, assets::kPixelFormat));
    canvasWindow_ = window;
    fresh = true;
  }
  changed_.Forget();
  return canvas_.get();
}

void Presenter::Present(SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed) {
  if (layout_.Fit({frame->w, frame->h}) || std::exchange(refitted_, false)) whole = true;
  if (accelerated_ && !renderer_) MakeRenderer();
  if (renderer_) {
    PresentAccelerated(frame);
  } else {
    PresentSoftware(frame, whole, changed);
  }
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)) SDL_ShowWindow(window_);
}

// Made once the window has its size: a compositor (weston) places a window by the size of
// its first picture, and the renderer's first one would be the size the window had then.
void Presenter::MakeRenderer() {
  renderer_.reset(SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED));
  if (renderer_) return;
  accelerated_ = false;
  SetPresentingHints(false);
}

void Presenter::PresentAccelerated(SDL_Surface* frame) {
  if (!texture_ || textureSize_.x != frame->w || textureSize_.y != frame->h) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), frame->format->format,
                                     SDL_TEXTUREACCESS_STREAMING, frame->w, frame->h));
    if (!texture_) return;
    textureSize_ = {frame->w, frame->h};
    textureFormat_ = frame->format->format;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  SDL_Renderer* renderer = renderer_.get();
  SDL_UpdateTexture(texture_.get(), nullptr, frame->pixels, frame->pitch);
  int width = 0;
  SDL_GetRendererOutputSize(renderer, &width, nullptr);
  const Viewport& view = PixelView(width);
  SDL_Texture* shown = view.Sharp ? Enlarged(view) : texture_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, shown, nullptr, &view.Area);
  if (beforeShowing_) beforeShowing_();
  SDL_RenderPresent(renderer);
}

SDL_Texture* Presenter::Enlarged(const Viewport& view) {
  // Sharp: the frame nearest neighbour at the next whole multiple, drawn linearly scaled
  // down to the viewport, so that pixel edges blur by about one window pixel.
  const int multiple =
      std::max(CeilRatio(view.Area.w, view.Frame.x), CeilRatio(view.Area.h, view.Frame.y));
  const SDL_Point size{view.Frame.x * multiple, view.Frame.y * multiple};
  if (!enlarged_ || enlargedSize_.x != size.x || enlargedSize_.y != size.y) {
    enlarged_.reset(SDL_CreateTexture(renderer_.get(), textureFormat_, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
    enlargedSize_ = size;
    if (!enlarged_) return texture_.get();  // no render targets: nearest neighbour alone
    SDL_SetTextureBlendMode(enlarged_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
  }
  if (SDL_SetRenderTarget(renderer_.get(), enlarged_.get()) != 0) return texture_.get();
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return enlarged_.get();
}

void Presenter::PresentSoftware(SDL_Surface* frame, bool whole,
                                const std::vector<SDL_Rect>* hinted) {
  // Made once the window has its size, so the first buffer is the one kept.
  if (!buffer_) buffer_ = MakeWindowBuffer(window_);
  SDL_Surface* surface = buffer_->Surface();
  if (!Drawable(surface)) {
    if (!drawnOn_) throw common::Error(UndrawableDisplay(surface));
    unsent_ = true;  // the frame shown is no longer the one kept
    return;
  }
  drawnOn_ = true;
  if (frame == canvas_.get()) {
    PresentCanvas(surface, whole, hinted);
    return;
  }
  if (std::exchange(unsent_, false)) whole = true;
  // SDL makes the window a new surface when it changes size: ours mark the ones drawn on.
  if (surface->userdata != this) {
    surface->userdata = this;
    whole = true;
  }
  const std::vector<SDL_Rect>& changed = ChangedAreas(frame, whole, hinted);
  if (changed.empty()) return;
  const Viewport& view = PixelView(surface->w);
  SDL_Surface* target = DrawingTarget(frame, surface);
  const SDL_Rect all{0, 0, surface->w, surface->h};
  // Around a frame that does not fill the window (full screen) the window is black.
  if (whole && !SDL_RectEquals(&view.Area, &all)) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  }
  sent_.clear();
  for (const SDL_Rect& rect : changed) {
    SDL_Rect area = whole ? all : view.ToWindow(rect);
    if (!SDL_IntersectRect(&area, &all, &area)) continue;
    DrawScaled(frame, view, target, area);
    if (target != surface) SDL_BlitSurface(target, &area, surface, &area);
    sent_.push_back(area);
  }
  if (whole) {
    buffer_->Send(nullptr, 0);
  } else if (!sent_.empty()) {
    buffer_->Send(sent_.data(), static_cast<int>(sent_.size()));
  }
}

const std::vector<SDL_Rect>& Presenter::ChangedAreas(const SDL_Surface* frame, bool whole,
                                                     const std::vector<SDL_Rect>* said) {
  if (whole || !said) return changed_.Find(frame, whole);
  // Where the windows said what changed, that is sent as it is: finding it needs no copy of
  // the frame shown, and the next frame that does not say is sent whole.
  changed_.Forget();
  const SDL_Rect bounds{0, 0, frame->w, frame->h};
  saidAreas_.clear();
  for (const SDL_Rect& area : *said) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&area, &bounds, &inside)) saidAreas_.push_back(inside);
  }
  return saidAreas_;
}

void Presenter::PresentCanvas(SDL_Surface* window, bool whole,
                              const std::vector<SDL_Rect>* changed) {
  if (window != canvasWindow_) {
    unsent_ = true;  // composed on a surface that is gone
    return;
  }
  if (std::exchange(unsent_, false)) whole = true;
  if (window->userdata != this) {
    window->userdata = this;
    whole = true;
  }
  const Viewport& view = PixelView(window->w);
  if (whole) {
    FillAround(window, view.Area, SDL_MapRGB(window->format, 0, 0, 0));
    buffer_->Send(nullptr, 0);
    return;
  }
  sent_.clear();
  if (!changed) {
    sent_.push_back(view.Area);
  } else {
    const SDL_Rect bounds{0, 0, canvas_->w, canvas_->h};
    for (const SDL_Rect& area : *changed) {
      SDL_Rect inside{};
      if (!SDL_IntersectRect(&area, &bounds, &inside)) continue;
      sent_.push_back({inside.x + view.Area.x, inside.y + view.Area.y, inside.w, inside.h});
    }
  }
  if (!sent_.empty()) buffer_->Send(sent_.data(), static_cast<int>(sent_.size()));
}

const Viewport& Presenter::PixelView(int drawnWidth) {
  pixelView_ = InPixels(layout_.View(), PixelDensity(window_, drawnWidth));
  return pixelView_;
}

SDL_Surface* Presenter::DrawingTarget(SDL_Surface* frame, SDL_Surface* window) {
  if (SameLayout(frame, window)) return window;
  if (!staging_ || staging_->w != window->w || staging_->h != window->h) {
    staging_ = assets::CreateSurface(window->w, window->h);
  }
  return staging_.get();
}

}  // namespace platform
