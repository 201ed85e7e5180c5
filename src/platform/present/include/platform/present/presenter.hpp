#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "assets/picture.hpp"
#include "common/sdl_handles.hpp"
#include "platform/present/changed_tiles.hpp"
#include "platform/present/window_buffer.hpp"
#include "platform/present/window_layout.hpp"

namespace platform {

// Shows composed frames in the OS window, which the layout sizes and places for each
// frame, in the window's pixels (see PixelDensity). With a real GPU through an accelerated
// renderer and one streaming texture, presenting the whole frame each time and never
// waiting for the display's refresh; otherwise, or when no such renderer can
// be made, through a software window buffer (see WindowBuffer), where only the areas the windows
// said changed, or else the tiles that changed since the last frame, are drawn and sent. Where
// the window shows the frame unscaled, the frame is composed in the window's own pixels (see
// Canvas) and only sent. A frame after the layout changed, or one asked for whole (the window
// was exposed or moved, a window opened or closed), is sent whole.
class Presenter {
 public:
  // Must be made before anything else touches the window's surface or renderer.
  Presenter(WindowLayout& layout, bool accelerated);
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Whether the frames go through SDL's renderer: settled at the first frame.
  bool Accelerated() const { return renderer_ != nullptr; }
  // Where the window shows a frame of this size unscaled, in the software buffer: a
  // surface over the window's own pixels there, to compose the frame in, so that it needs
  // no copy of its own and nothing to draw when presented. Null elsewhere. `fresh` is set
  // when the surface is new, its pixels holding no earlier frame.
  SDL_Surface* Canvas(SDL_Point size, bool& fresh);
  // `changed`: the only areas that may differ from the frame before (null: anywhere).
  // Throws common::Error where the window has no pixels the game can draw on at the first
  // frame (an X server at depth 30 or 8): the window then never shows.
  void Present(SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed = nullptr);
  // Called on the renderer's path with the frame drawn but not yet shown, when the
  // renderer's pixels are the frame's (SDL_RenderReadPixels reads them there).
  void SetBeforeShowing(std::function<void()> hook) { beforeShowing_ = std::move(hook); }

 private:
  void MakeRenderer();
  void PresentAccelerated(SDL_Surface* frame);
  // The frame's texture enlarged for a sharp viewport (or the texture itself where the
  // renderer cannot draw to a texture).
  SDL_Texture* Enlarged(const Viewport& view);
  void PresentSoftware(SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed);
  void PresentCanvas(SDL_Surface* window, bool whole, const std::vector<SDL_Rect>* changed);
  // Where the scaled pixels are drawn: the window's surface itself, or a surface of the
  // frame's layout that is then converted onto it.
  SDL_Surface* DrawingTarget(SDL_Surface* frame, SDL_Surface* window);
  // The layout's view in the pixels of what is drawn on, as it stands now.
  const Viewport& PixelView(int drawnWidth);

  WindowLayout& layout_;
  SDL_Window* window_;
  bool accelerated_;                      // to present through a renderer, while one can be made
  common::RendererPtr renderer_;          // goes after its textures below
  std::unique_ptr<WindowBuffer> buffer_;  // where there is no renderer
  common::TexturePtr texture_;
  SDL_Point textureSize_{0, 0};
  Uint32 textureFormat_ = 0;
  common::TexturePtr enlarged_;  // the frame at a whole multiple, for sharp scaling
  SDL_Point enlargedSize_{0, 0};
  // What to send: the areas the windows said changed, or what the tiles show changed.
  const std::vector<SDL_Rect>& ChangedAreas(const SDL_Surface* frame, bool whole,
                                            const std::vector<SDL_Rect>* said);

  ChangedTiles changed_;
  std::vector<SDL_Rect> saidAreas_;
  std::vector<SDL_Rect> sent_;
  bool unsent_ = false;
  bool drawnOn_ = false;  // the window has had pixels to draw on
  Viewport pixelView_;
  std::function<void()> beforeShowing_;
  bool refitted_ = false;  // the layout changed while the canvas was sought
  assets::SurfacePtr staging_;
  assets::SurfacePtr canvas_;
  SDL_Surface* canvasWindow_ = nullptr;  // the window surface the canvas lies on
};

}  // namespace platform
