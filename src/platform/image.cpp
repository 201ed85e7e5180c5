/*
 * Shows a picture in a control's bounds, clipped to them, at the top-left or centred; each setter
 * repaints. When transparent, the colour of the picture's bottom-left pixel is keyed out.
 */
#include "platform/image.hpp"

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

void Image::Paint(SDL_Surface* target, SDL_Point origin) {
  SDL_Surface* picture = picture_.Surface();
  if (!picture) return;
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  ClipScope clip(target, area);
  if (clip.Empty()) return;
  SDL_Rect destination{area.x, area.y, 0, 0};
  if (center_) {
    // A picture larger than the area gets a negative offset and the clip cuts it evenly: a
    // 120-wide picture in 100 starts 10 to the left.
    destination.x += (area.w - picture->w) / 2;
    destination.y += (area.h - picture->h) / 2;
  }
  if (transparent_) {
    SDL_SetColorKey(picture, SDL_TRUE, picture_.Pixel(0, picture->h - 1));
  } else {
    // The key stays on the surface between paints, so it is cleared when transparency is off.
    SDL_SetColorKey(picture, SDL_FALSE, 0);
  }
  SDL_BlitSurface(picture, nullptr, target, &destination);
}

}  // namespace platform
