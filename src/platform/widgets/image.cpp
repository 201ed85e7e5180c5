/*
 * A control that holds a picture and draws it unscaled, at its top-left or centred, clipped to its
 * area. Each setter invalidates the control so the change repaints. InShape and Paint share one
 * key colour, the picture's bottom-left pixel. Paint skips that colour when the image is
 * transparent, and InShape always counts it as outside the shape.
 */
#include "platform/widgets/image.hpp"

#include "assets/picture_file.hpp"

namespace platform {

Image::Image(Form& parent, SDL_Rect bounds) : Control(parent, bounds) {}

void Image::SetPicture(assets::Picture picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void Image::LoadFromFile(const std::filesystem::path& path) {
  SetPicture(assets::LoadPicture(path));
}

void Image::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

void Image::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

SDL_Point Image::PictureOrigin() const {
  SDL_Point at{Left(), Top()};
  if (center_ && !picture_.Empty()) {
    // Integer halves that may go negative: a 100-wide picture in an 80-wide image starts 10 pixels
    // left of the image.
    at.x += (Width() - picture_.Width()) / 2;
    at.y += (Height() - picture_.Height()) / 2;
  }
  return at;
}

bool Image::InShape(int x, int y) const {
  const SDL_Point point{x, y};
  if (!SDL_PointInRect(&point, &Bounds())) return false;
  // Without a picture every point of the area is in the shape.
  if (picture_.Empty()) return true;
  const SDL_Point at = PictureOrigin();
  const int px = x - at.x;
  const int py = y - at.y;
  if (px < 0 || py < 0 || px >= picture_.Width() || py >= picture_.Height()) return false;
  // A pixel matching the bottom-left pixel counts as outside, whether or not the image is
  // transparent.
  return picture_.Pixel(px, py) != picture_.Pixel(0, picture_.Height() - 1);
}

void Image::Paint(SDL_Surface* target, SDL_Point origin) {
  SDL_Surface* picture = picture_.Surface();
  if (!picture) return;
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  ClipScope clip(target, area);
  if (clip.Empty()) return;
  const SDL_Point at = PictureOrigin();
  SDL_Rect destination{origin.x + at.x, origin.y + at.y, 0, 0};
  if (transparent_) {
    // The colour key is set on the picture's own surface at each paint, so it follows the current
    // transparent flag.
    SDL_SetColorKey(picture, SDL_TRUE, picture_.Pixel(0, picture->h - 1));
  } else {
    SDL_SetColorKey(picture, SDL_FALSE, 0);
  }
  SDL_BlitSurface(picture, nullptr, target, &destination);
}

}  // namespace platform
