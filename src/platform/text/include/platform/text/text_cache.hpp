#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/drawn_areas.hpp"
#include "assets/picture.hpp"

namespace platform {

// Lines drawn again and again unchanged (the score, the frame rate, every frame): each is
// rendered once and copied after, for as long as it is among the last few drawn.
class TextCache {
 public:
  // The drawing the line will make with its top-left at (x, y), nullopt when none. Renders
  // the line now if it is new.
  std::optional<assets::DrawnAreas::Drawing> Placed(TTF_Font* font, std::string_view text, int x,
                                                    int y, assets::Rgb color);

  // Draws as DrawText does; returns the area drawn on (before clipping), empty when none.
  SDL_Rect Draw(SDL_Surface* target, TTF_Font* font, std::string_view text, int x, int y,
                assets::Rgb color);

 private:
  struct Line {
    TTF_Font* font;
    std::string text;
    std::uint32_t color;
    assets::SurfacePtr rendered;
    std::uint64_t picture;  // the rendering's number for DrawnAreas
  };

  const Line* Find(TTF_Font* font, std::string_view text, std::uint32_t color) const;
  // Null without a font, text or rendering.
  const Line* Rendered(TTF_Font* font, std::string_view text, assets::Rgb color);

  std::vector<Line> lines_;  // the least recently rendered first
};

}  // namespace platform
