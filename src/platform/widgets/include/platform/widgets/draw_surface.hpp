#pragma once

#include <functional>
#include <string_view>

#include "assets/drawn_areas.hpp"
#include "assets/picture.hpp"
#include "platform/text/text_cache.hpp"
#include "platform/ui/control.hpp"

namespace platform {

// The play field's drawing surface: an off-screen picture in the game's pixel format,
// drawn on by the game and shown by Present(). It is set up the first time its window is
// shown (after the show handler) and stays so until the program ends; only its pixels are
// let go while the window is hidden, and it is black again when the window shows.
class DrawSurface : public Control {
 public:
  DrawSurface(Form& parent, SDL_Rect bounds);

  // Null until the surface is set up, and while its window is hidden.
  SDL_Surface* Surface() const { return surface_.get(); }
  // Set up and shown: it can be drawn on.
  bool Initialized() const { return static_cast<bool>(surface_); }

  // Writes one line of text, white on a clear background in the default face, with its
  // top-left at (x, y).
  void TextOut(int x, int y, std::string_view text, int points);

  // Composes the OS window with the surface as it is now and shows it at once: only what
  // was drawn on it since the last time, where nothing else changed.
  void Present();

  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;

  void Paint(SDL_Surface* target, SDL_Point origin) override;
  bool Opaque() const override;
  void Shown() override;
  void Hidden() override;
  void Finalize() override;

 private:
  void LetGoOfPixels();

  bool setUp_ = false;
  assets::SurfacePtr surface_;
  assets::DrawnAreas drawn_;
  TextCache texts_;
};

}  // namespace platform
