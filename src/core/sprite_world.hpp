#pragma once

#include <SDL2/SDL_surface.h>

#include <vector>

#include "core/image_sprite.hpp"

namespace core {

// The sprites of the play field, in creation order; that order fixes moving and contacts.
class SpriteWorld {
 public:
  // Joins the sprite to the world; it is drawn before the sprites already added with the
  // same Z, so with equal Z the first created is drawn last, on top.
  void Add(ImageSprite& sprite);

  // Every sprite's Step, in creation order.
  void Move(int moveCount);
  // Paints the sprites whose bounds overlap the surface, in draw order.
  void Draw(SDL_Surface* surface) const;
  // Calls sprite.OnContact for each other sprite it touches, in creation order, and
  // returns how many it touched.
  int TestContacts(ImageSprite& sprite);

 private:
  std::vector<ImageSprite*> sprites_;
  std::vector<ImageSprite*> drawOrder_;
};

}  // namespace core
