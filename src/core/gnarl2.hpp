#pragma once

#include "core/image_sprite.hpp"

namespace core {

class Game;

// Guards the food: it heads for the point halfway between the food and the player.
class Tgnarl2 final : public ImageSprite {
 public:
  Tgnarl2(Game& game, const assets::ImageItem& image) : ImageSprite(image), game_(game) {}

  void Step(int moveCount) override;

 private:
  Game& game_;
};

}  // namespace core
