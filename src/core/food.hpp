#pragma once

#include "core/image_sprite.hpp"

namespace core {

// The food: it only animates; the player's contact moves it and scores.
class Tfood final : public ImageSprite {
 public:
  using ImageSprite::ImageSprite;
};

}  // namespace core
