#pragma once

#include "core/image_sprite.hpp"

namespace core {

class Game;

// Guards the freeze pickup while one lies on the field, otherwise chases the player.
class Tgnarl final : public ImageSprite {
 public:
  Tgnarl(Game& game, const assets::ImageItem& image) : ImageSprite(image), game_(game) {}

  void Step(int moveCount) override;

 private:
  Game& game_;
};

}  // namespace core
