#pragma once

#include "core/image_sprite.hpp"

namespace core {

// The freeze pickup: placed by the placement timer, taken by the player.
class Tfreeze final : public ImageSprite {
 public:
  using ImageSprite::ImageSprite;
};

}  // namespace core
