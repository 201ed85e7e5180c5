#pragma once

#include "picture_maker/canvas.hpp"
#include "picture_maker/recipe.hpp"
#include "picture_maker/sprite_sheet.hpp"
#include "picture_maker/stroke_font.hpp"

namespace tools {

// The menu's backdrop: a night sky with the planet, the creatures on a ridge at the right,
// and the title across the top. The left side and the middle, behind the buttons, stay
// quiet.
Canvas PaintMenuBackdrop(Recipe& recipe, const SpriteSheet& creatures, const StrokeFont& font);

// The title's letters: a soft glow, a dark rim and a fill shading from one colour at the
// top to another at the baseline.
void PaintTitle(Canvas& canvas, const std::vector<Segment>& strokes, double pen, double top,
                double baseline, Colour fillTop, Colour fillBottom, Colour rim, Colour glow);

}  // namespace tools
