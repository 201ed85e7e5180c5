#pragma once

#include "picture_maker/canvas.hpp"
#include "picture_maker/recipe.hpp"

namespace tools {

// A menu button's plate: a bevelled, rounded panel for a white label, on the outside
// colour, which the menu leaves unpainted because it is the bottom-left pixel's colour.
Canvas PaintButtonPlate(Recipe& recipe);

}  // namespace tools
