#pragma once

#include "core/image_sprite.hpp"

namespace core {

class Game;

// Flies straight at the player, recomputing its bearing before each axis move.
class TGhost final : public ImageSprite {
 public:
  TGhost(Game& game, const assets::ImageItem& image) : ImageSprite(image), game_(game) {}

  void Step(int moveCount) override;

 private:
  Game& game_;
};

}  // namespace core
