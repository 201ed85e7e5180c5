#include "core/sprite_world.hpp"

#include <algorithm>

namespace core {

void SpriteWorld::Add(ImageSprite& sprite) {
  sprites_.push_back(&sprite);
  const auto place = std::ranges::find_if(
      drawOrder_, [&](const ImageSprite* drawn) { return drawn->Z >= sprite.Z; });
  drawOrder_.insert(place, &sprite);
}

void SpriteWorld::Move(int moveCount) {
  for (ImageSprite* sprite : sprites_) sprite->Step(moveCount);
}

void SpriteWorld::Draw(SDL_Surface* surface) const {
  const Rect visible{0, 0, surface->w, surface->h};
  for (const ImageSprite* sprite : drawOrder_) {
    if (Overlap(sprite->Bounds(), visible)) sprite->Paint(surface);
  }
}

int SpriteWorld::TestContacts(ImageSprite& sprite) {
  // Taken once: a contact handler that changes the sprite's picture affects the exact
  // tests of the sprites visited after it, never this rectangle.
  const Rect testRect = sprite.Bounds();
  int contacts = 0;
  for (ImageSprite* other : sprites_) {
    if (other == &sprite) continue;
    if (!Overlap(testRect, other->Bounds())) continue;
    if (!sprite.ExactTest(*other) || !other->ExactTest(sprite)) continue;
    ++contacts;
    sprite.OnContact(*other);
  }
  return contacts;
}

}  // namespace core
