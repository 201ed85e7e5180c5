/*
 * Holds one picture, decoded or kept as packed file bytes, cut into equal frames; draws those
 * frames and keeps a bit mask of each frame's drawn pixels. SetPicture and SetPacked replace the
 * picture, take a fresh number from DrawnAreas so that drawings recorded for the old picture never
 * match the new one, and cut the masks again. Draw first asks the target's DrawnAreas, when it has
 * one, whether painting is needed. Paint then either decodes the packed bytes onto the target or
 * blits the surface.
 */
#include "assets/image_item.hpp"

#include "assets/drawn_areas.hpp"

namespace assets {

ImageItem::ImageItem(std::string name, int patternWidth, int patternHeight, bool transparent,
                     Rgb transparentColor)
    : Name(std::move(name)),
      PatternWidth(patternWidth),
      PatternHeight(patternHeight),
      Transparent(transparent),
      TransparentColor(transparentColor) {}

void ImageItem::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  // Cleared so that PictureWidth and Paint use the new picture; SetPacked sets packed_ again only
  // after this call.
  packed_ = {};
  serial_ = DrawnAreas::NewPicture();
  if (SDL_Surface* surface = picture_.Surface(); surface && Transparent) {
    // The key is 0xFF-alpha ARGB, matching the ARGB8888 pixels, so the blit leaves pixels of
    // exactly that colour unpainted.
    SDL_SetColorKey(surface, SDL_TRUE, TransparentColor.Argb());
  }
  CutMasks();
}

void ImageItem::SetPacked(PackedPicture packed) {
  if (Transparent) {
    SetPicture(packed.Unpack());
    return;
  }
  // Here the cut finds no frames, because both sizes are 0; the masks are cut again once packed_
  // holds the bytes.
  SetPicture({});
  packed_ = std::move(packed);
  // With Transparent false, CutMasks sets every bit without reading pixels, so a packed item still
  // gets full masks.
  CutMasks();
}

int ImageItem::PictureWidth() const {
  return picture_.Empty() ? packed_.Width() : picture_.Width();
}

int ImageItem::PictureHeight() const {
  return picture_.Empty() ? packed_.Height() : picture_.Height();
}

int ImageItem::Width() const {
  return PatternWidth > 0 ? PatternWidth : PictureWidth();
}

int ImageItem::Height() const {
  return PatternHeight > 0 ? PatternHeight : PictureHeight();
}

int ImageItem::FrameCount() const {
  if (Width() <= 0 || Height() <= 0) return 0;
  // A 150x30 picture with PatternWidth 28 and PatternHeight 0 gives frames of 28x30 in 5 columns
  // and 1 row, so 5 frames; the 10 columns left over belong to no frame.
  return (PictureWidth() / Width()) * (PictureHeight() / Height());
}

SDL_Rect ImageItem::FrameRect(int frame) const {
  const int columns = PictureWidth() / Width();
  // With 5 columns, frame 7 starts at column 2 of row 1, which is (56, Height()).
  return {frame % columns * Width(), frame / columns * Height(), Width(), Height()};
}

void ImageItem::Draw(SDL_Surface* target, int x, int y, int frame) const {
  if (frame < 0 || frame >= FrameCount()) return;
  const SDL_Rect source = FrameRect(frame);
  if (DrawnAreas* areas = DrawnAreas::Of(target)) {
    const DrawnAreas::Drawing drawing{serial_, Opaque(), source, {x, y}};
    // PutBack is asked first because a drawing that is not the repeated backdrop must still be
    // announced through WillDraw before it is painted.
    if (areas->PutBack(drawing, target) || !areas->WillDraw(drawing, target)) return;
  }
  Paint(target, source, x, y);
}

bool ImageItem::Opaque() const {
  if (Transparent) return false;
  SDL_Surface* surface = picture_.Surface();
  if (!surface) return true;  // packed pictures are opaque
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(surface, &blend);
  // Opaque only when the blit copies every pixel: no blending and no colour key. If the query
  // fails, the default BLEND makes this false.
  return blend == SDL_BLENDMODE_NONE && !SDL_HasColorKey(surface);
}

void ImageItem::Paint(SDL_Surface* target, const SDL_Rect& source, int x, int y) const {
  if (picture_.Empty()) {
    packed_.Draw(target, source, x, y);
    return;
  }
  SDL_Rect from = source;
  // SDL_BlitSurface takes only x and y of the destination and may change both rects while
  // clipping, so it is given copies.
  SDL_Rect to{x, y, 0, 0};
  SDL_BlitSurface(picture_.Surface(), &from, target, &to);
}

const OpaqueMask* ImageItem::Mask(int frame) const {
  if (frame < 0 || frame >= static_cast<int>(masks_.size())) return nullptr;
  return &masks_[frame];
}

void ImageItem::CutMasks() {
  masks_.clear();
  const std::uint32_t key = TransparentColor.Argb();
  for (int frame = 0; frame < FrameCount(); ++frame) {
    const SDL_Rect rect = FrameRect(frame);
    OpaqueMask& mask = masks_.emplace_back(rect.w, rect.h);
    for (int y = 0; y < rect.h; ++y) {
      for (int x = 0; x < rect.w; ++x) {
        if (!Transparent || picture_.Pixel(rect.x + x, rect.y + y) != key) mask.SetOpaque(x, y);
      }
    }
  }
}

}  // namespace assets
