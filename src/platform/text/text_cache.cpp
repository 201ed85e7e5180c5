/*
 * Keeps the last few rendered lines so that text repeated frame after frame is not rendered again.
 * Rendered looks up a line by font pointer, text and packed colour. On a miss it renders the line
 * and appends it, dropping the oldest line when the cache is full. Placed describes the cached
 * surface as a DrawnAreas drawing, and Draw blits it. Pointers from Rendered point into lines_ and
 * hold only until the next insertion.
 */
#include "platform/text/text_cache.hpp"

#include "platform/text/text.hpp"

namespace platform {

namespace {

// Two lines a frame, each with the value it had before.
constexpr std::size_t kLines = 4;

}  // namespace

const TextCache::Line* TextCache::Find(TTF_Font* font, std::string_view text,
                                       std::uint32_t color) const {
  for (const Line& line : lines_) {
    if (line.font == font && line.color == color && line.text == text) return &line;
  }
  return nullptr;
}

const TextCache::Line* TextCache::Rendered(TTF_Font* font, std::string_view text,
                                           assets::Rgb color) {
  if (!font || text.empty()) return nullptr;
  // A hit is not moved to the back, so lines are dropped in the order they were rendered, not the
  // order they were last used.
  if (const Line* line = Find(font, text, color.Argb())) return line;
  assets::SurfacePtr rendered = RenderText(font, text, color);
  if (!rendered) return nullptr;
  // With kLines at 4, a fifth new line drops the first rendered.
  if (lines_.size() == kLines) lines_.erase(lines_.begin());
  return &lines_.emplace_back(font, std::string(text), color.Argb(), std::move(rendered),
                              assets::DrawnAreas::NewPicture());
}

std::optional<assets::DrawnAreas::Drawing> TextCache::Placed(TTF_Font* font, std::string_view text,
                                                             int x, int y, assets::Rgb color) {
  const Line* line = Rendered(font, text, color);
  if (!line) return std::nullopt;
  return assets::DrawnAreas::Drawing{.picture = line->picture,
                                     .opaque = false,
                                     .source = {0, 0, line->rendered->w, line->rendered->h},
                                     .at = {x, y}};
}

SDL_Rect TextCache::Draw(SDL_Surface* target, TTF_Font* font, std::string_view text, int x, int y,
                         assets::Rgb color) {
  const Line* line = Rendered(font, text, color);
  // A zero-size rectangle at (x, y) means nothing was drawn.
  if (!line) return {x, y, 0, 0};
  SDL_Rect destination{x, y, 0, 0};
  SDL_BlitSurface(line->rendered.get(), nullptr, target, &destination);
  // The area is the whole rendering, not cut down by the blit's clipping.
  return {x, y, line->rendered->w, line->rendered->h};
}

}  // namespace platform
