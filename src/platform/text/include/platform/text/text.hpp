#pragma once

#include <SDL2/SDL_ttf.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/picture.hpp"

namespace platform {

// The text with every byte that is not part of a valid UTF-8 character, and every NUL,
// replaced by U+FFFD, so that text from a file can always be drawn.
std::string SanitizeUtf8(std::string_view text);

// Byte length of the UTF-8 character that ends at `end` (or starts at `start`); text must
// be valid UTF-8.
std::size_t PreviousCharLength(std::string_view text, std::size_t end);
std::size_t NextCharLength(std::string_view text, std::size_t start);

// Breaks text into lines: at line breaks, and where word wrapping is on, between words so
// that each line fits the width; a word wider than the width stands alone on its line.
using MeasureText = std::function<int(std::string_view)>;
std::vector<std::string> BreakLines(std::string_view text, bool wordWrap, int width,
                                    const MeasureText& measure);

// Lines no wider than the width: broken as by word wrapping, and a word that is wider than
// the width by itself (a long path) broken between its characters.
std::vector<std::string> FitLines(std::string_view text, int width, const MeasureText& measure);

// Width in pixels of one line of text in the font; 0 without a font.
int TextWidth(TTF_Font* font, std::string_view text);

// One line of text rendered on a clear background, or null without a font or text.
assets::SurfacePtr RenderText(TTF_Font* font, std::string_view text, assets::Rgb color);

// Draws one line of text with its top-left at (x, y), blended over the target and clipped
// to the target's clip rectangle. Draws nothing without a font.
void DrawText(SDL_Surface* target, TTF_Font* font, std::string_view text, int x, int y,
              assets::Rgb color);

}  // namespace platform
