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
  if (SDL_Surface* surface = picture_.Surface(); surface && Transparent) {
    SDL_SetColorKey(surface, SDL_TRUE, TransparentColor.Argb());
  }
  CutMasks();
}

int ImageItem::Width() const {
  return PatternWidth > 0 ? PatternWidth : picture_.Width();
}

int ImageItem::Height() const {
  return PatternHeight > 0 ? PatternHeight : picture_.Height();
}

int ImageItem::FrameCount() const {
  if (Width() <= 0 || Height() <= 0) return 0;
  return (picture_.Width() / Width()) * (picture_.Height() / Height());
}

SDL_Rect ImageItem::FrameRect(int frame) const {
  const int columns = picture_.Width() / Width();
  return {frame % columns * Width(), frame / columns * Height(), Width(), Height()};
}

void ImageItem::Draw(SDL_Surface* target, int x, int y, int frame) const {
  if (frame < 0 || frame >= FrameCount()) return;
  SDL_Rect source = FrameRect(frame);
  if (DrawnAreas* areas = DrawnAreas::Of(target)) {
    areas->Draw(picture_.Surface(), source, target, x, y);
    return;
  }
  SDL_Rect destination{x, y, 0, 0};
  SDL_BlitSurface(picture_.Surface(), &source, target, &destination);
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
