#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace platform {

// The pixels of the OS window as the software presenter draws them, and the way they
// reach the screen. SDL's framebuffer waits for the display to confirm every frame; on
// X11 with shared memory the game sends its frames without waiting (see SharedWindowBuffer).
// SDL's framebuffer is sent only where it changed (SDL_UpdateWindowSurfaceRects).
class WindowBuffer {
 public:
  virtual ~WindowBuffer() = default;

  // The window's pixels at its present size, or null when there are none to draw on. A
  // surface not seen before holds nothing shown yet. Free to draw on: nothing sent before
  // is still being read from them.
  virtual SDL_Surface* Surface() = 0;
  // Shows the given areas of the surface (null: the whole of it).
  virtual void Send(const SDL_Rect* areas, int count) = 0;
};

// Whether the game can draw on a window's pixels: there are some (SDL knows no format for
// an X server at depth 30), and they are colours, not a palette's indices (depth 8).
bool Drawable(const SDL_Surface* surface);

// The best buffer for the window: shared with the X server where it can be, SDL's own
// otherwise (on Windows always). Defined with the system's buffers (x11_shared_window_buffer,
// win32_window_buffer).
std::unique_ptr<WindowBuffer> MakeWindowBuffer(SDL_Window* window);

// SDL's framebuffer for the window.
class SdlWindowBuffer : public WindowBuffer {
 public:
  explicit SdlWindowBuffer(SDL_Window* window) : window_(window) {}
  SDL_Surface* Surface() override { return SDL_GetWindowSurface(window_); }
  void Send(const SDL_Rect* areas, int count) override;

 private:
  SDL_Window* window_;
};

// Copies the frame to the window's own surface and shows it: SDL's plain framebuffer, or
// whatever SDL made it from.
void PresentOnWindowSurface(SDL_Window* window, SDL_Surface* frame);

}  // namespace platform
