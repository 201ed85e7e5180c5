#pragma once

#include <SDL2/SDL.h>

namespace platform {

// True where the only OpenGL on offer is a software rasteriser (Mesa's llvmpipe or
// softpipe), or none at all: an accelerated renderer would then cost far more than SDL's
// plain framebuffer. Looks through a throwaway hidden window and GL context, in a child
// process, since loading a GL driver leaves tens of megabytes and its threads behind.
// Start it before SDL is initialized and collect the answer when it is needed. Without a
// GPU device (/dev/dri) the answer is known at once.
class OpenGlProbe {
 public:
  OpenGlProbe();
  ~OpenGlProbe();
  OpenGlProbe(const OpenGlProbe&) = delete;
  OpenGlProbe& operator=(const OpenGlProbe&) = delete;

  bool OnlySoftware();

 private:
  int pid_ = -1;
  int pipe_ = -1;
};

// The probe itself, in this process.
bool OnlySoftwareOpenGl();

// Copies the frame to the window's own surface and shows it: SDL's plain framebuffer, or
// whatever SDL made it from.
void PresentOnWindowSurface(SDL_Window* window, SDL_Surface* frame);

// Shows composed frames in the OS window, resizing and centring it to each frame's size.
// With a real GPU through an accelerated renderer with vsync and one streaming texture;
// otherwise, or when no such renderer can be made, through SDL's software framebuffer.
class Presenter {
 public:
  // Must be made before anything else touches the window's surface or renderer.
  Presenter(SDL_Window* window, bool accelerated);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  bool Accelerated() const { return renderer_ != nullptr; }
  void Present(SDL_Surface* frame);

 private:
  void FitWindow(int width, int height);
  void PresentAccelerated(SDL_Surface* frame);
  void PresentSoftware(SDL_Surface* frame);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
