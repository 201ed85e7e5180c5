#pragma once

#include "picture_maker/canvas.hpp"
#include "picture_maker/recipe.hpp"

namespace tools {

// The play field's ground seen from above: a lit height field of rolling dust, craters and
// rocks, with a few glowing crystals, dark enough for white text and bright sprites.
Canvas PaintPlanetSurface(Recipe& recipe);

}  // namespace tools
