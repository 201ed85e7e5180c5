#pragma once

#include "core/image_sprite.hpp"

namespace core {

class Game;

inline constexpr int kPlayerWidth = 28;
inline constexpr int kPlayerWalkFrames = 6;

// Facings of the player's picture, six frames each.
inline constexpr int kPlayerFacingDown = 0;
inline constexpr int kPlayerFacingUp = 6;
inline constexpr int kPlayerFacingRight = 12;
inline constexpr int kPlayerFacingLeft = 18;

// The player.
class TPacman final : public ImageSprite {
 public:
  TPacman(Game& game, const assets::ImageItem& image) : ImageSprite(image), game_(game) {}

  // Animates, then, unless infected, tests its contacts.
  void Step(int moveCount) override;
  // Three independent tests: a creature infects, food scores, the freeze pickup freezes.
  void OnContact(ImageSprite& other) override;

 private:
  Game& game_;
};

}  // namespace core
