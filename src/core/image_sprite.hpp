#pragma once

#include <SDL2/SDL_surface.h>

#include "assets/image_item.hpp"
#include "core/rect.hpp"

namespace core {

// An actor of the play field: a position, a size and an animated picture.
class ImageSprite {
 public:
  explicit ImageSprite(const assets::ImageItem& image) : Image(&image) {}
  virtual ~ImageSprite() = default;
  ImageSprite(const ImageSprite&) = delete;
  ImageSprite& operator=(const ImageSprite&) = delete;

  double X = 0;
  double Y = 0;
  int Z = 0;  // draw-order key, read when the sprite joins the world
  int Width = 0;
  int Height = 0;
  const assets::ImageItem* Image;  // never null
  int FrameCount = 0;
  bool FrameLooped = false;
  double FramePos = 0;
  double FrameSpeed = 0;
  int FrameBase = 0;  // the facing
  bool PixelExact = false;

  // Called by the world's contact test once for each sprite this one touches.
  virtual void OnContact(ImageSprite& other);
  // The base step advances the animation; actors run it first, then their own rules.
  virtual void Step(int moveCount);

  // Left and top are trunc(X) and trunc(Y).
  Rect Bounds() const;
  int ShownFrame() const;
  // Where the frame's top-left lands: centred on the bounds, truncating.
  int PaintLeft() const;
  int PaintTop() const;

  void Paint(SDL_Surface* target) const;
  // Passes unless this sprite is pixel-exact; then the two shown frames must share a
  // pixel that neither leaves transparent.
  bool ExactTest(const ImageSprite& other) const;
};

}  // namespace core
