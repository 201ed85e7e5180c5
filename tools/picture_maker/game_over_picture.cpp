/*
 * Paints the game-over words from recipe settings in three coverage passes over the same laid-out
 * strokes. First comes a faint glow with a pen kGlowWidth wider. Next come the rim-coloured
 * letters at pen width. Last, the background is painted again at the hollow width, which empties
 * each letter's middle. Each pass paints over the one before, so changing the order would cover
 * the rim or fill in the hollow.
 */
#include "picture_maker/game_over_picture.hpp"

namespace tools {
namespace {

constexpr double kGlowWidth = 6;  // pixels the glow reaches past the letters' rims
constexpr double kGlowOpacity = 0.35;

}  // namespace

Canvas PaintGameOver(Recipe& recipe, const StrokeFont& font) {
  const auto size = recipe.Numbers("size", 2);
  const std::string text = recipe.Text("text");
  const double baseline = recipe.Number("baseline");
  const double unit = recipe.Number("unit");
  const double gap = recipe.Number("gap");
  const double pen = recipe.Number("pen");
  const double hollow = recipe.Number("hollow");
  const Colour background = recipe.ColourOf("background");
  const Colour rim = recipe.ColourOf("rim");
  const Colour glow = recipe.ColourOf("glow");

  Canvas canvas(static_cast<int>(size[0]), static_cast<int>(size[1]), background);
  // Centres the text across the canvas. For example, a 482-pixel canvas and text measuring 400
  // pixels give left = 41.
  const double left = (canvas.Width() - font.Measure(text, unit, gap)) / 2;
  const auto strokes = font.Layout(text, left, baseline, unit, gap);
  Coverage halo(canvas.Width(), canvas.Height());
  CoverStrokes(halo, strokes, pen + kGlowWidth);
  PaintCoverage(canvas, halo, glow, kGlowOpacity);
  Coverage letters(canvas.Width(), canvas.Height());
  CoverStrokes(letters, strokes, pen);
  PaintCoverage(canvas, letters, rim, 1);
  Coverage inner(canvas.Width(), canvas.Height());
  CoverStrokes(inner, strokes, hollow);
  // The background is painted back at full opacity where the narrower hollow pen reaches, which
  // leaves only a rim of the wider letter pen showing.
  PaintCoverage(canvas, inner, background, 1);
  return canvas;
}

}  // namespace tools
