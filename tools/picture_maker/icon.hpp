#pragma once

#include <cstdint>
#include <vector>

#include "picture_maker/recipe.hpp"
#include "picture_maker/sprite_sheet.hpp"

namespace tools {

// One square icon: ARGB words row by row, alpha 0 outside the drawing.
struct Icon {
  int size = 0;
  std::vector<std::uint32_t> argb;
};

// The program's icon at every size the desktop's icon theme asks for. It is pixel art like
// the game: a disc of sky and ground behind the astronaut, painted at a small side in
// whole pixels and enlarged by a whole factor. Sizes that are multiples of the player's
// frame height show a whole frame of the player; the others (16, 48) show `closeUp`, the
// helmet drawn at 16 pixels, which stays readable where a whole figure would not.
std::vector<Icon> PaintIcons(Recipe& recipe, const SpriteSheet& player, const SpriteSheet& closeUp);

}  // namespace tools
