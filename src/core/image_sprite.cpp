/*
 * Holds the animation, bounds, painting and pixel-exact contact rules that every actor inherits.
 */
#include "core/image_sprite.hpp"

#include <cmath>

namespace core {

void ImageSprite::OnContact(ImageSprite&) {}

void ImageSprite::Step(int moveCount) {
  FramePos += FrameSpeed * moveCount;
  if (FrameLooped) {
    if (FrameCount > 0) {
      // Wraps the position into 0 ... FrameCount. With 6 frames, 7.5 becomes 1.5; -0.5 stays -0.5
      // here and becomes 5.5 on the next line.
      FramePos -= FrameCount * std::trunc(FramePos / FrameCount);
      if (FramePos < 0) FramePos += FrameCount;
    } else {
      FramePos = 0;
    }
    return;
  }
  // An animation that does not loop stops at either end. With FrameCount 0, the first clamp gives
  // -1 and the second then gives 0.
  if (FramePos >= FrameCount) {
    FramePos = FrameCount - 1;
    FrameSpeed = 0;
  }
  if (FramePos < 0) {
    FramePos = 0;
    FrameSpeed = 0;
  }
}

Rect ImageSprite::Bounds() const {
  const int left = static_cast<int>(X);
  const int top = static_cast<int>(Y);
  return {left, top, left + Width, top + Height};
}

int ImageSprite::ShownFrame() const {
  return FrameBase + static_cast<int>(FramePos);
}

int ImageSprite::PaintLeft() const {
  // Centres the picture on the bounds: width 28 with a 32-pixel picture paints 2 pixels left of X.
  return static_cast<int>(X) + (Width - Image->Width()) / 2;
}

int ImageSprite::PaintTop() const {
  return static_cast<int>(Y) + (Height - Image->Height()) / 2;
}

void ImageSprite::Paint(SDL_Surface* target) const {
  Image->Draw(target, PaintLeft(), PaintTop(), ShownFrame());
}

bool ImageSprite::ExactTest(const ImageSprite& other) const {
  if (!PixelExact) return true;
  const assets::OpaqueMask* mine = Image->Mask(ShownFrame());
  const assets::OpaqueMask* theirs = other.Image->Mask(other.ShownFrame());
  // A frame beyond the picture is drawn as nothing, so it touches nothing.
  if (!mine || !theirs) return false;
  return assets::OpaqueOverlap(*mine, PaintLeft(), PaintTop(), *theirs, other.PaintLeft(),
                               other.PaintTop());
}

}  // namespace core
