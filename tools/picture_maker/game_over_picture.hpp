#pragma once

#include "picture_maker/canvas.hpp"
#include "picture_maker/recipe.hpp"
#include "picture_maker/stroke_font.hpp"

namespace tools {

// The words of the game-over window: widely spaced, hollow letters with a red rim, on black.
Canvas PaintGameOver(Recipe& recipe, const StrokeFont& font);

}  // namespace tools
