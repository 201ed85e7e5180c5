#pragma once

#include <filesystem>

#include "assets/picture.hpp"
#include "platform/ui/control.hpp"

namespace platform {

// A picture on a window, drawn unscaled at the area's top-left or centred in it and
// clipped to the area. A transparent image leaves unpainted every pixel of the colour of
// the picture's bottom-left pixel. Without a picture it draws nothing but still takes
// clicks.
class Image : public Control {
 public:
  Image(Form& parent, SDL_Rect bounds);

  const assets::Picture& Picture() const { return picture_; }
  void SetPicture(assets::Picture picture);
  // Throws common::Error with the player's message when the file cannot be loaded; the
  // image keeps its picture then.
  void LoadFromFile(const std::filesystem::path& path);

  bool Center() const { return center_; }
  void SetCenter(bool center);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Where the picture's top-left is drawn, in the window's pixels; it shows clipped to the
  // image's area.
  SDL_Point PictureOrigin() const;
  // Whether a pixel of the window lies in the image's shape: on its area, where the picture
  // has a pixel not of its bottom-left pixel's colour (a plate's own outline, transparent or
  // not), or anywhere on its area without a picture.
  bool InShape(int x, int y) const;

  void Paint(SDL_Surface* target, SDL_Point origin) override;

 private:
  assets::Picture picture_;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace platform
